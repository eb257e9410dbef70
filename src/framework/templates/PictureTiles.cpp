/*
 * Builds the tiles that are mainly one picture, along two paths. titledTile puts a title bar along
 * the bottom and centres the picture above it, while pictureTile shows the picture alone and can
 * keep a margin free on the left for a strip from verticalTitle. Both begin with colouredTile,
 * which takes size and class from the style sheet and the colour from the item's record. The
 * "more" tile uses colouredTile directly and lays out a word and an icon itself.
 */
#include <cmath>

#include "core/util/Colors.h"
#include "engine/render/Sprite.h"
#include "framework/style/CssClassFactory.h"
#include "framework/templates/TemplateFactory.h"
#include "framework/templates/TemplateParts.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls::TemplateFactory {
namespace {

using Engine::Node;
using Engine::Size;
using Engine::Sprite;
using Engine::Vec2;
using Schema::Item;
using Schema::TileTemplateSchema;
using namespace TemplateParts;

// A picture's share of its tile's height
constexpr float kShareAboveTitle = 0.8F;
constexpr float kShareAlone = 0.9F;

constexpr float kTitleFontSize = 8;
constexpr float kLargeFontSize = 16;
constexpr float kTitlePadding = 2;
constexpr float kStripWidth = 20;
constexpr float kReadsUpwards = 270;  // degrees
constexpr float kIconGap = 5;

Node* colouredTile(const Item& item, const char* styleClass) {
    Node* const node = tile(item, styleClass);
    node->setColor(Common::Utilities::parseHexColor(item->record<TileTemplateSchema>().backgroundColor));
    return node;
}

/// Rounded down to whole points.
Vec2 middleOf(const Node* node) {
    const Vec2 centre = node->contentSize().centre();
    return {std::trunc(centre.x), std::trunc(centre.y)};
}

Node* titledTile(const Item& item, const char* styleClass, const std::string& image) {
    Node* const node = colouredTile(item, styleClass);
    Node* const bar = getTitle(heading(item->record<TileTemplateSchema>().title), node->contentSize());
    // Raising the centre by half the bar's height centres the picture in the room above the bar.
    // In a tile 100 high with a bar of 12, the picture is 80 high around y 56 and spans 16 to 96.
    addAround(node, pictureOfHeight(image, node->contentSize().height * kShareAboveTitle),
              middleOf(node) + Vec2{0, bar->contentSize().height / 2}, 1);
    // The bar already has its anchor at the bottom left, so without a position it lies along the
    // tile's lower edge.
    node->addChild(bar, 2);
    return node;
}

Node* pictureTile(const Item& item, const char* styleClass, float leftMargin) {
    Node* const node = colouredTile(item, styleClass);
    const auto [width, height] = node->contentSize();
    // The centre is worked out before the node grows. With a class 100 wide and a margin of 20,
    // the picture is centred at x 70 and the node becomes 120 wide, which puts the picture in the
    // middle of the part right of the margin.
    addAround(node, pictureOfHeight(item->record<TileTemplateSchema>().image, height * kShareAlone),
              middleOf(node) + Vec2{leftMargin, 0});
    node->setContentSize({width + leftMargin, height});
    return node;
}

Node* verticalTitle(const std::string& titleId) {
    const float height = CssClassFactory::GetCssClass(StyleClasses::kBigTile).size().height;
    Node* const strip = Sprite::create(Size{kStripWidth, height}, kLightGrey);
    Node* const text = label(heading(titleId), kLargeFontSize);
    text->setRotation(kReadsUpwards);
    // The text turns about its bottom left corner, so its height extends to the left of x. At a
    // height of 16 x is 18, and the text covers 2 to 18 of the strip's 20 points. The padding
    // keeps its beginning off the lower edge.
    addAt(strip, text, {(kStripWidth + text->contentSize().height) / 2, kTitlePadding});
    return strip;
}

}  // namespace

Node* getTitle(const std::string& text, Size size) {
    Node* const caption = label(text, kTitleFontSize, Engine::kWhite);
    Node* const bar = Sprite::create(Size{size.width, caption->contentSize().height + kTitlePadding}, kDarkBlue);
    bar->setAnchorPoint(Engine::kAnchorBottomLeft);
    addInCentre(bar, caption);
    return bar;
}

void Add_Vertical_Title(Node* sprite, const std::string& titleId, float /*ignored*/) {
    // The strip becomes a sibling of the sprite, so nothing happens for a null sprite or one that
    // has no parent yet. Its height is that of the big tile, whatever the parent's size.
    if (sprite && sprite->parent()) {
        addAt(sprite->parent(), verticalTitle(titleId));
    }
}

Node* Load_LargeImgTileTemplate(const Item& item) {
    return titledTile(item, StyleClasses::kGameTile, item->record<TileTemplateSchema>().image);
}

Node* Load_SmallTileTemplateV2(const Item& item) {
    // The item is read through two record types: colour and title come from TileTemplateSchema,
    // the picture from the field of this template's own schema.
    return titledTile(item, StyleClasses::kSmallTile, item->record<Schema::SmallTileTemplateV2Schema>().tileImage);
}

Node* Load_HomePageModuletileV2(const Item& item) {
    Node* const node = pictureTile(item, StyleClasses::kBigTile, kStripWidth);
    // The strip fills the margin that pictureTile left free. Its height matches because both take
    // it from the big tile's class.
    addAt(node, verticalTitle(item->record<TileTemplateSchema>().title));
    return node;
}

Node* Load_AbsolutePositionTemplate(const Item& item) {
    const auto& record = item->record<Schema::LargeImgTileTemplateSchema>();
    Node* const node = pictureTile(item, StyleClasses::kGameTile, 0);
    node->setPosition({static_cast<float>(record.x), static_cast<float>(record.y)});
    return node;
}

Node* Load_MoreButtonTileTemplateV5(const Item& item) {
    Node* const word = label("MORE", kLargeFontSize, kDarkBlue);
    Node* const icon = picture(item->record<TileTemplateSchema>().image);
    const auto [wordWidth, height] = word->contentSize();
    // A missing icon counts as zero wide, and the strip then ends with the gap after the word.
    const Size iconSize = icon ? icon->contentSize() : Size{};

    Node* const strip = Sprite::create(Size{wordWidth + kIconGap + iconSize.width, height}, kLightGrey);
    addAt(strip, word);
    // The icon keeps its own size and is centred on the word's height: 12 against 16 gives y 2,
    // and 20 against 16 gives y -2, so a taller icon sticks out equally above and below.
    addAt(strip, icon, {wordWidth + kIconGap, (height - iconSize.height) / 2});

    Node* const node = colouredTile(item, StyleClasses::kMoreTile);
    Node* const panel = Sprite::create(node->contentSize(), kLightGrey);
    addInCentre(panel, strip);
    addAt(node, panel);
    return node;
}

}  // namespace ZanuApp::Controls::TemplateFactory
