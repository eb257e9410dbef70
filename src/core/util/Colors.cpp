/*
 * Converts between colours and hex texts. All parsers go through parseHexColor4B, so they treat
 * short texts alike.
 */
#include "core/util/Colors.h"

#include <cstdlib>

#include "core/util/Text.h"

namespace ZanuApp::Common::Utilities {
namespace {

// For "FF80", index 0 gives 255, index 1 gives 128, and index 2 is past the end and gives the
// missing value. A single last digit is read by itself, and a pair that starts with no hex digit
// gives 0.
std::uint8_t readChannel(const std::string& text, std::size_t index, std::uint8_t missing = 0) {
    constexpr std::size_t kDigits = 2;
    constexpr int kBase = 16;
    if (index * kDigits >= text.size()) {
        return missing;
    }
    return static_cast<std::uint8_t>(std::strtol(text.substr(index * kDigits, kDigits).c_str(), nullptr, kBase));
}

}  // namespace

Engine::Color4 parseHexColor4B(const std::string& text) {
    return {readChannel(text, 0), readChannel(text, 1), readChannel(text, 2), readChannel(text, 3, Engine::kOpaque)};
}

Engine::Color3 parseHexColor(const std::string& text) {
    return parseHexColor4B(text).rgb();
}

Color4F parseHexColor4F(const std::string& text) {
    // A float divisor keeps the division from being an integer one, which would drop the
    // fractions.
    constexpr float kFull = Engine::kOpaque;
    const auto [r, g, b, a] = parseHexColor4B(text);
    return {r / kFull, g / kFull, b / kFull, a / kFull};
}

std::string color4bToHex(Engine::Color4 color) {
    return char2hex(color.r) + char2hex(color.g) + char2hex(color.b);
}

}  // namespace ZanuApp::Common::Utilities
