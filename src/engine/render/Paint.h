#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// What a node tells the renderer about a shape, besides its place.
namespace Engine {

class Shader;
class Texture;

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    OneMinusSourceAlpha,
};

/// What is drawn, times `source`, is added to what lies there, times `destination`. Both have their alpha multiplied
/// in.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

/// What a shape is filled with. Shapes of the same paint that follow one another go out in one draw call.
struct Paint {
    Texture* texture = nullptr;  ///< null for plain colour
    Blend blend;
    const Shader* shader = nullptr;  ///< null for the built-in one
};

/// A part of a texture, in shares of its size from its top left corner. A negative size mirrors it.
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// A corner of a plain triangle.
struct ColoredPoint {
    Vec2 position;
    Color4 color;
};

}  // namespace Engine
