/*
 * Keeps a texture that nodes are rendered into and a child sprite that shows it. `init` sets up
 * both, along with the transform from points to pixels that `stamp` hands to the renderer, so it
 * must succeed before `stamp` or `clear` is called.
 */
#include "engine/render/Canvas.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace Engine {

Canvas* Canvas::create(Size size) {
    return makePooled<Canvas>(size);
}

bool Canvas::init(Size size) {
    const float scale = View::get().contentScale();
    const Size pixels{std::round(size.width * scale), std::round(size.height * scale)};
    const auto fits = [](float side) { return side >= 1 && side <= Image::kLongestSide; };
    // Checked before the casts to whole numbers and the allocation. Two sides that each fit can
    // still exceed the largest area.
    if (!fits(pixels.width) || !fits(pixels.height) ||
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) > Image::kLargestArea) {
        return false;
    }
    size_ = size;
    // Centre on centre: rounding to whole pixels must neither stretch nor shift a picture that is drawn back in.
    const Vec2 offset = pixels.centre() - size.centre() * scale;
    toPixels_ = {.a = scale, .d = scale, .tx = offset.x, .ty = offset.y};
    texture_ = Texture::create(Image(static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    sprite_ = Sprite::create(texture_.get());
    addChild(sprite_);
    return sprite_ != nullptr;
}

void Canvas::stamp(Node& node) {
    Renderer::get().drawInto(*texture_, node, toPixels_);
}

void Canvas::clear(Color4 color) {
    Renderer::get().clear(*texture_, color);
}

}  // namespace Engine
