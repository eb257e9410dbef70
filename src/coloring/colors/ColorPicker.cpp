/*
 * Translates between colour names, hex codes and palette indices, and draws random colours from
 * fixed lists. Names and codes are parallel arrays, so a position found in one reads the other.
 * Palette indices belong to a separate list with its own order: red is 8 among the names but 4 in
 * the palette. Lookups that find nothing give black or an empty string, and the random Color3
 * getters parse a code picked from a list.
 */
#include "coloring/colors/ColorPicker.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/util/Colors.h"
#include "core/util/Numbers.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Color3;
namespace Utilities = Common::Utilities;

constexpr std::string_view kNamePrefix = "color_";

/// In the order of `colorList`.
constexpr std::array kNames{"green", "limegreen", "gold",    "indigo", "turquoise", "emarald", "blue",  "cyan",
                            "red",   "crimson",   "magenta", "pink",   "orange",    "yellow",  "mauve", "olive",
                            "steel", "white",     "black",   "brown",  "violet",    "purple",  "grey"};
// This compares lengths only. A new colour must take the same place in both lists, or names would
// read the wrong codes.
static_assert(kNames.size() == ColorPicker::colorList.size());

using Texts = std::span<const char* const>;

/// -1 when the text is not among them.
int indexIn(Texts texts, std::string_view text) {
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

}  // namespace

ColorPicker* ColorPicker::getInstance() {
    static ColorPicker picker;
    return &picker;
}

std::string ColorPicker::getColorCode(const std::string& name) {
    // "color_red" loses its prefix, "red" is found at 8, and colorList[8] is FF0000.
    const int index = indexIn(kNames, name.starts_with(kNamePrefix) ? name.substr(kNamePrefix.size()) : name);
    return index < 0 ? BLACK : colorList[index];
}

std::string ColorPicker::getColorName(const std::string& code) {
    const int index = indexIn(colorList, code);
    return index < 0 ? "" : std::string(kNamePrefix) + kNames[index];
}

std::string ColorPicker::getColorIndexFromColor4B(Engine::Color4 color) {
    // Only the first 15 entries are searched, so brown, the sixteenth, gives an empty string.
    const int index = indexIn(Texts(kMenuPalette).first(kPaletteSize), Utilities::color4bToHex(color));
    return index < 0 ? "" : std::to_string(index);
}

std::string ColorPicker::getColor4BFromColorIndex(int index) {
    return index >= 0 && index < kPaletteSize ? kMenuPalette[index] : BLACK;
}

Color3 ColorPicker::getRandColor() {
    return Utilities::parseHexColor(getRandColorStr());
}

Color3 ColorPicker::getRandColorExcept(Color3 unwanted) {
    Color3 color = getRandColor();
    while (color == unwanted) {
        color = getRandColor();
    }
    return color;
}

Color3 ColorPicker::getRandUISafeColor() {
    return Utilities::parseHexColor(getRandUISafeColorStr());
}

Color3 ColorPicker::getRandUISafeDarkColor() {
    return Utilities::parseHexColor(Utilities::anyOf(uiSafeDarkColorList));
}

std::string ColorPicker::getRandColorStr() {
    return Utilities::anyOf(colorList);
}

std::string ColorPicker::getRandUISafeColorStr() {
    return Utilities::anyOf(uiSafeColorList);
}

std::vector<std::string> ColorPicker::getRandUISafeColorList() {
    std::vector<std::string> codes(uiSafeColorList.begin(), uiSafeColorList.end());
    // Compares by text, as the codes are strings by now. getRandUISafeColorStr can still return
    // white.
    std::erase(codes, WHITE);
    return codes;
}

std::vector<std::string> ColorPicker::getRandUISafeDarkColorList() {
    return {uiSafeDarkColorList.begin(), uiSafeDarkColorList.end()};
}

}  // namespace ZanuApp::Controls
