/*
 * Builds the wide header and the chart tiles, each as a sized node covered by a box from addBox
 * that carries the pictures and texts. The box takes the node's size at the moment it is made, so
 * a builder must settle that size first. Labels whose height decides a size or a position are
 * built before the parts that depend on them.
 */
#include "core/util/Colors.h"
#include "core/util/Screen.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "framework/style/StyleClasses.h"
#include "framework/templates/TemplateFactory.h"
#include "framework/templates/TemplateParts.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls::TemplateFactory {
namespace {

using Engine::Node;
using Schema::Item;
using Schema::TileTemplateSchema;
using namespace TemplateParts;
namespace Utilities = Common::Utilities;

constexpr float kHeaderFontSize = 24;
constexpr float kHeaderPadding = 15;
constexpr float kCaptionFontSize = 10;
constexpr float kNumberFontSize = 48;

/// Fills the node with a plain rectangle, for its contents to go on.
Node* addBox(Node* node, Engine::Color3 color = Engine::kWhite) {
    Node* const box = Engine::Sprite::create(node->contentSize(), color);
    addAt(node, box);
    return box;
}

void addLine(Node* box, Node* text, float y, int zOrder = 0) {
    // A text 40 wide in a box of 100 starts at x 30. One that is wider than the box gets a
    // negative x and sticks out evenly on both sides.
    addAt(box, text, {(box->contentSize().width - text->contentSize().width) / 2, y}, zOrder);
}

}  // namespace

Node* Load_WideHeaderTemplate(const Item& item) {
    Node* const text = label(heading(item->record<TileTemplateSchema>().title), kHeaderFontSize);
    Node* const header = Engine::ColorLayer::create();
    header->setContentSize({Utilities::getVisibleSize().width, text->contentSize().height + kHeaderPadding});
    addInCentre(addBox(header), text);
    return header;
}

Node* Load_GenericChartTemplate(const Item& item) {
    const auto& record = item->record<TileTemplateSchema>();
    Node* const caption = label(upperCased(record.title), kCaptionFontSize);
    Node* const node = tile(item, StyleClasses::kChartTile);
    Node* const box = addBox(node);
    // The caption's height is used as the picture's y, so the picture starts where the text below
    // it ends.
    addAt(box, pictureWithin(record.image, box->contentSize()), {0, caption->contentSize().height});
    addLine(box, caption, 0);
    return node;
}

Node* Load_AlphabetChartTemplate(const Item& item) {
    const auto& record = item->record<TileTemplateSchema>();
    Node* const node = tile(item, StyleClasses::kAlphabetChartTile);
    Node* const box = addBox(node, Utilities::parseHexColor(record.backgroundColor));
    addAt(box, pictureWithin(record.image, box->contentSize()));
    return node;
}

Node* Load_NumberChartTemplate(const Item& item) {
    const auto& record = item->record<Schema::NumberChartTemplateSchema>();
    Node* const word = label(upperCased(record.alpha), kCaptionFontSize);
    Node* const number = label(record.number, kNumberFontSize, Utilities::parseHexColor(record.color));
    const float wordHeight = word->contentSize().height;

    Node* const node = tile(item, StyleClasses::kNumberChartTile);
    // The style class decides only the width here. With a word 12 high and a number 56 high the
    // tile becomes 68 high, with the word at 0 and the number at 12. After addBox this would be
    // too late, as the box would keep the height of the class.
    node->setContentSize({node->contentSize().width, wordHeight + number->contentSize().height});
    Node* const box = addBox(node);
    addLine(box, word, 0, 1);
    addLine(box, number, wordHeight, 2);
    return node;
}

}  // namespace ZanuApp::Controls::TemplateFactory
