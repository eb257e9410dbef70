/*
 * Shows a rectangle of a texture as one quad, and tells the alpha that lies under a point. The
 * setters for a texture, a file and a rectangle all end in `setFrame`, which keeps the content
 * size in step with the frame. `texturePart` turns the frame's points into shares of the texture,
 * for drawing and for `alphaAt` alike, so both agree on flipping.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"

namespace Engine {

SpriteFrame SpriteFrame::load(const std::string& file, const Rect& rect) {
    return {TextureCache::get().load(file), rect};
}

Sprite* Sprite::create(const std::string& file) {
    return create(TextureCache::get().load(file));
}

Sprite* Sprite::create(Texture* texture) {
    return texture ? create(SpriteFrame{texture, {{}, texture->size()}}) : nullptr;
}

Sprite* Sprite::create(const SpriteFrame& frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::create(Size size, Color3 color) {
    Sprite* sprite = create(SpriteFrame{nullptr, {{}, size}});
    sprite->setColor(color);
    return sprite;
}

std::optional<Size> Sprite::sizeOf(const std::string& file) {
    if (const Texture* texture = TextureCache::get().find(file)) {
        return texture->size();
    }
    const auto pixels = Image::measure(file);
    // The same conversion as a texture makes when loaded: 200 pixels at content scale 2 are 100
    // points.
    return pixels ? std::optional(*pixels / View::get().contentScale()) : std::nullopt;
}

void Sprite::setTexture(Texture* texture) {
    setFrame({texture, {{}, texture ? texture->size() : Size{}}});
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::get().load(file);
    if (texture) {
        setTexture(texture);
    }
    return texture != nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
    setFrame({frame_.texture, rect});
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setContentSize(frame_.rect.size);
}

std::uint8_t Sprite::alphaAt(Vec2 local) const {
    const Size size = frame_.rect.size;
    if (size.width <= 0 || size.height <= 0 || !Rect{{}, size}.contains(local)) {
        return 0;
    }
    if (!texture()) {
        return kOpaque;
    }
    const Rect part = texturePart();
    // A share of 1 would give the index just past the last pixel, hence the limit: in 64 pixels,
    // 0.5 gives 32 and 1 gives 63.
    const auto pixel = [](float share, int side) { return std::min(static_cast<int>(share * side), side - 1); };
    // Local y grows upwards but picture rows go down, so y is turned round. Flipping needs no case
    // of its own, since the part's width is then negative: with the whole texture flipped, a
    // quarter of the way across reads at 1 - 0.25 = 0.75.
    return texture()->alphaAt(
        pixel(part.origin.x + part.size.width * local.x / size.width, texture()->pixelWidth()),
        pixel(part.origin.y + part.size.height * (1 - local.y / size.height), texture()->pixelHeight()));
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    renderer.drawQuad({texture(), blend_, shader_}, transform, {{}, frame_.rect.size}, displayedColor(), texturePart());
}

Rect Sprite::texturePart() const {
    if (!texture()) {
        return kWholeTexture;
    }
    const Size whole = texture()->size();
    const Rect& rect = frame_.rect;
    const float width = rect.size.width / whole.width;
    // Flipped, the part starts at its right edge and runs left. Points 20 to 60 of a texture 100
    // wide give origin 0.2 and width 0.4, or flipped 0.6 and -0.4.
    return {{(flippedX_ ? rect.maxX() : rect.minX()) / whole.width, rect.minY() / whole.height},
            {flippedX_ ? -width : width, rect.size.height / whole.height}};
}

}  // namespace Engine
