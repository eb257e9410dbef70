#pragma once

#include <algorithm>

#include "engine/base/Color.h"

/// Between the plain alpha of images and the multiplied alpha of textures.
namespace Engine {

constexpr Color4 premultiplied(Color4 color) {
    return {multiplyChannels(color.r, color.a), multiplyChannels(color.g, color.a), multiplyChannels(color.b, color.a),
            color.a};
}

/// Rounds so that `premultiplied` gives back exactly what came in.
constexpr Color4 unpremultiplied(Color4 color) {
    if (color.a == 0 || color.a == kOpaque) {
        return color.a == 0 ? Color4{} : color;
    }
    const auto divide = [&](int channel) {
        return static_cast<std::uint8_t>(std::min<int>((channel * kOpaque + color.a / 2) / color.a, kOpaque));
    };
    return {divide(color.r), divide(color.g), divide(color.b), color.a};
}

}  // namespace Engine
