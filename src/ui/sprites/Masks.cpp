/*
 * Makes new sprites by changing pictures, in two ways. The shadow and `maskedSpriteWithSpriteV2`
 * go through an image pixel by pixel and make a texture of the result, while
 * `maskedSpriteWithSprite` stamps two sprites onto a canvas and shows the canvas's texture.
 */
#include "ui/sprites/Masks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace ZanuApp::Common::Utilities {
namespace {

using Engine::Image;
using Engine::Sprite;

constexpr int kShadowPercent = 40;
constexpr std::uint8_t kFullRed = 255;

/// Leaves the sprite as it was.
void stamp(Engine::Canvas& canvas, Sprite& sprite, Engine::Vec2 position, Engine::Blend blend) {
    const Engine::Vec2 ownPosition = sprite.position();
    const Engine::Blend ownBlend = sprite.blend();
    sprite.setPosition(position);
    sprite.setBlend(blend);
    canvas.stamp(sprite);
    sprite.setPosition(ownPosition);
    sprite.setBlend(ownBlend);
}

}  // namespace

Sprite* createSpriteShadow(const std::string& image) {
    const auto picture = Image::load(image);
    if (!picture) {
        return nullptr;
    }
    Image shadow(picture->width(), picture->height());
    for (int y = 0; y < shadow.height(); ++y) {
        for (int x = 0; x < shadow.width(); ++x) {
            // An alpha of 255 becomes 102, and one below 3 becomes 0, as the division rounds down.
            const auto alpha = static_cast<std::uint8_t>(picture->pixel(x, y).a * kShadowPercent / 100);
            shadow.setPixel(x, y, Engine::withAlpha(Engine::kBlack, alpha));
        }
    }
    return Sprite::create(Engine::Texture::create(std::move(shadow)));
}

Sprite* maskedSpriteWithSpriteV2(Image& image, const Image& mask) {
    // Without an alpha channel the cleared pixels could not be see-through.
    image.addAlpha();
    // Stops at the smaller of the two: an image of 100 by 80 under a mask of 60 by 90 is visited
    // over 60 by 80.
    for (int y = 0; y < std::min(image.height(), mask.height()); ++y) {
        for (int x = 0; x < std::min(image.width(), mask.width()); ++x) {
            // Only red is looked at, so white clears a pixel too, while a red of 254 keeps it.
            if (mask.pixel(x, y).r == kFullRed) {
                image.setPixel(x, y, {});
            }
        }
    }
    Engine::Texture* const texture = Engine::Texture::create(image);
    if (texture) {
        texture->setSmooth(false);
    }
    return Sprite::create(texture);
}

Sprite* maskedSpriteWithSprite(Sprite* sprite, Sprite* mask, float /*ignoredX*/, float /*ignoredY*/) {
    if (!sprite || !mask) {
        return nullptr;
    }
    const Engine::Size size = mask->contentSize();
    // Fractions are cut off, so a mask of 10.7 by 20.2 gets a canvas of 10 by 20.
    Engine::Canvas* const canvas = Engine::Canvas::create({std::trunc(size.width), std::trunc(size.height)});
    if (!canvas) {
        return nullptr;
    }
    if (mask->texture()) {
        mask->texture()->setSmooth(false);
    }
    // The mask goes first, since the erase can only take away from what the canvas already holds.
    stamp(*canvas, *mask, size.centre(), Engine::kBlendNormal);
    stamp(*canvas, *sprite, sprite->position(), Engine::kBlendErase);

    Sprite* const result = Sprite::create(canvas->texture());
    result->setPosition(mask->position());
    return result;
}

}  // namespace ZanuApp::Common::Utilities
