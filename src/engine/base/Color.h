#pragma once

#include <cstdint>

/// Colours of a byte to a channel, and the arithmetic on them.
namespace Engine {

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with its alpha not multiplied in. Laid out like one pixel of an image.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

inline constexpr std::uint8_t kOpaque = 255;
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = kOpaque) {
    return {color.r, color.g, color.b, alpha};
}

/// The product of two channels, each standing for 0 to 1.
constexpr std::uint8_t multiplyChannels(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + kOpaque / 2) / kOpaque);
}

constexpr Color4 tinted(Color4 color, Color4 tint) {
    return {multiplyChannels(color.r, tint.r), multiplyChannels(color.g, tint.g), multiplyChannels(color.b, tint.b),
            multiplyChannels(color.a, tint.a)};
}

}  // namespace Engine
