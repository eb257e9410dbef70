#pragma once

#include <string>

#include "core/util/Utilities.h"
#include "engine/base/Color.h"

/// Colours as texts: "RRGGBB" or "RRGGBBAA" in either case, without a prefix.
namespace ZanuApp::Common::Utilities {

/// A colour with channels from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr bool operator==(const Color4F&) const = default;
};

/// A missing alpha is opaque, and any other missing channel 0.
Engine::Color4 parseHexColor4B(const std::string& text);
Engine::Color3 parseHexColor(const std::string& text);
Color4F parseHexColor4F(const std::string& text);
/// Six upper-case digits, without the alpha.
std::string color4bToHex(Engine::Color4 color);

constexpr bool CC3BEqual(Engine::Color3 first, Engine::Color3 second) {
    return first == second;
}

}  // namespace ZanuApp::Common::Utilities
