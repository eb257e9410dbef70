/*
 * Works out the boxes of the style classes from the visible part of the screen and finds them by
 * name, directly or through the class attribute kept on a node or a list. No box is stored: each
 * lookup by name builds the whole table again from the visible rectangle, so sizes follow the
 * screen. `addClass` writes the node attribute that the lookup by node reads.
 */
#include "framework/style/CssClassFactory.h"

#include <array>
#include <cmath>

#include "core/util/Screen.h"
#include "framework/style/UINodeData.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls::CssClassFactory {
namespace {

using namespace StyleClasses;

struct NamedClass {
    std::string_view name;
    CssClass box;
};

// Drops the fraction and does not round: 191.25 and 191.9 both become 191.
constexpr int whole(double points) {
    return static_cast<int>(points);
}

/// The style sheet.
auto classesFor(const Engine::Rect& visible) {
    const auto [x, y] = visible.origin;
    const auto [width, height] = visible.size;
    // The column heights lose the origin's `y` twice. At `y` 0 `halfColumn` is 127.5, which makes
    // a game tile 127 high and 191 wide, as the width is taken from the height before its fraction
    // is dropped.
    const float halfColumn = (255 - 2 * y) * 0.5F;
    const float thirdColumn = (252 - 2 * y) / 3;
    const float fullColumn = 256 - 2 * y;
    // A visible width of 480 gives 133.33 here and 78 for `fifthRow`, so a chart tile is 133 wide
    // and 145 high.
    const float thirdRow = (width - 80) / 3;
    const int fifthRow = whole((width - 90) / 5);
    const int smallWidth = whole(thirdColumn * 1.66);
    const int cardSide = whole(std::floor(fullColumn));
    const CssClass screen{.height = whole(height), .width = whole(width), .y = whole(y), .x = whole(x)};

    return std::to_array<NamedClass>({
        {kPanel, {.height = screen.height, .width = screen.width, .y = whole(y + 28), .x = screen.x}},
        {kVerticalPanel, screen},
        {kCountItems, screen},
        {kList, {.height = whole(258 - 2 * y), .width = screen.width, .y = whole(y + 27), .x = screen.x}},
        {kGameTile, {.height = whole(halfColumn), .width = whole(halfColumn * 150 / 100), .spacing = 10}},
        {kHomeTile, {.height = cardSide, .width = whole(384 - 2 * x), .spacing = 25, .leadingInset = 46}},
        {kBigTile, {.height = whole(fullColumn), .width = whole(fullColumn * 75 / 100)}},
        {kSmallTile, {.height = whole(thirdColumn), .width = smallWidth, .spacing = 10}},
        {kMoreTile, {.height = whole(thirdColumn * 55 / 100), .width = smallWidth}},
        {kChartTile, {.height = whole(thirdRow + 12), .width = whole(thirdRow)}},
        {kNumberCard, {.height = cardSide, .width = cardSide}},
        {kAlphabetCard, {.height = cardSide, .width = cardSide}},
        {kNumberChartTile, {.height = fifthRow, .width = fifthRow}},
        {kAlphabetChartTile, {.height = whole(thirdRow), .width = whole(thirdRow)}},
    });
}

// Empty only when the attribute is missing. A name that the sheet lacks still gives a value, the
// default box.
std::optional<CssClass> classNamedBy(const Schema::Attributes& attributes, const char* attribute) {
    const auto name = attributes.find(attribute);
    return name == attributes.end() ? std::nullopt : std::optional(GetCssClass(name->second));
}

}  // namespace

CssClass GetCssClass(std::string_view name) {
    return GetCssClass(name, {Common::Utilities::getVisibleOrigin(), Common::Utilities::getVisibleSize()});
}

CssClass GetCssClass(std::string_view name, const Engine::Rect& visible) {
    for (const NamedClass& entry : classesFor(visible)) {
        if (entry.name == name) {
            return entry.box;
        }
    }
    return {};
}

std::optional<CssClass> GetCssClass(const Engine::Node* node) {
    const auto* const data = Common::DomUtils::getData<UINodeData>(node, UINodeData::kKey);
    return data ? classNamedBy(data->attributes, UINodeData::kClassName) : std::nullopt;
}

CssClass frameOf(const Schema::ListViewData& list) {
    return classNamedBy(list.attributes, Schema::ListViewData::kLayout).value_or(CssClass{});
}

// Replaces the class and does not add to it, as the attribute holds one name. A node without
// `UINodeData` stays unchanged.
void addClass(Engine::Node* node, const std::string& name) {
    if (auto* const data = Common::DomUtils::getData<UINodeData>(node, UINodeData::kKey)) {
        data->attributes[UINodeData::kClassName] = name;
    }
}

}  // namespace ZanuApp::Controls::CssClassFactory
