/*
 * Builds cards out of several parts, each with a click target of its own. Both builders start from
 * emptyCard, wrap a picture or a text in a UIElement with subTile, which makes up a record for it
 * on the spot, and put the result on the card's white face with addSubTile. Positions of parts
 * therefore count from the corner of the face, which lies just inside the frame.
 */
#include "engine/render/Sprite.h"
#include "framework/gestures/UIElement.h"
#include "framework/style/CssClassFactory.h"
#include "framework/templates/TemplateFactory.h"
#include "framework/templates/TemplateParts.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls::TemplateFactory {
namespace {

using Engine::Node;
using Engine::Size;
using Engine::Vec2;
using Schema::Item;
using namespace TemplateParts;

constexpr float kGapAfterCard = 20;
constexpr float kBorders = 2;  // both sides together
constexpr float kTextMargin = 2;
constexpr float kFontSize = 18;

// A picture's share of its card's height
constexpr float kNumberPictureShare = 0.8F;
constexpr float kAlphabetPictureShare = 0.7F;

struct Card {
    Node* root;
    /// The white inside of the frame.
    Node* face;
    /// Of the frame.
    Size size;
};

Card emptyCard(const char* styleClass) {
    const Size size = CssClassFactory::GetCssClass(styleClass).size();
    // The face is smaller than the frame by both borders, so centring it leaves one point of grey
    // on each side: a card of 200 by 100 gets a face of 198 by 98.
    Node* const face = Engine::Sprite::create(Size{size.width - kBorders, size.height - kBorders});
    Node* const frame = Engine::Sprite::create(size, kLightGrey);
    addInCentre(frame, face);
    // The gap belongs to the root and lies to the right of the frame, so that cards in a row stand
    // apart. The size returned in the card leaves it out.
    Node* const root = Engine::ColorLayer::create({}, {size.width + kGapAfterCard, size.height});
    addAt(root, frame);
    return {root, face, size};
}

struct Part {
    std::string image;
    std::string title;
    std::string clicktarget;
};

/// A tile within a card, with a click target of its own and `content` in its middle.
Node* subTile(const Part& part, Node* content, Size size) {
    const auto record = std::make_shared<Schema::TileTemplateSchema>();
    record->image = part.image;
    record->title = part.title;
    record->clicktarget = part.clicktarget;
    record->backgroundColor = "FFFFFF";

    Node* const element = UIElement::create();
    attach(element, Schema::makeItem("", record));
    element->setContentSize(size);
    addInCentre(element, content);
    return element;
}

Node* spokenText(const std::string& text, const std::string& sound) {
    Node* const content = label(text, kFontSize);
    // The tile is exactly as large as its text, and the sound file serves as its click target.
    return subTile({.title = text, .clicktarget = sound}, content, content->contentSize());
}

/// Unlike `addAt` this keeps the anchor, so that a pressed tile shrinks towards its middle.
void addSubTile(const Card& card, Node* element, Vec2 corner, int zOrder) {
    element->setPosition(corner);
    card.face->addChild(element, zOrder);
}

}  // namespace

Node* Load_NumbersBigObjectTemplate(const Item& item) {
    const Card card = emptyCard(StyleClasses::kNumberCard);
    const auto& subItems = item->record<Schema::NumbersBigObjectTemplateSchema>().subItems;
    // Without sub-items the card stays blank. With several, the first alone is shown.
    if (subItems.empty()) {
        return card.root;
    }
    const auto& first = subItems.front();
    if (Node* const content = pictureOfHeight(first.image, card.size.height * kNumberPictureShare)) {
        // The picture has been scaled, so its bounding box is measured here; the content size
        // would not include the scale.
        const Size size = content->boundingBox().size;
        addSubTile(card, subTile({.image = first.image, .clicktarget = first.clicktarget}, content, size),
                   card.size.centre() - size.centre(), 0);
    }
    return card.root;
}

Node* Load_AlphabetBigObjectTemplate(const Item& item) {
    const auto& record = item->record<Schema::AlphabetBigObjectTemplateSchema>();
    const Card card = emptyCard(StyleClasses::kAlphabetCard);
    // This must come before addClass, which does nothing for a node without UINodeData.
    attach(card.root, item);
    CssClassFactory::addClass(card.root, StyleClasses::kAlphabetCard);

    Node* const letter = spokenText(record.letter, record.letterAudio);
    Node* const word = spokenText(record.word, record.wordAudio);
    const auto [width, height] = card.size;
    const float letterHeight = letter->contentSize().height;
    const auto [wordWidth, wordHeight] = word->contentSize();
    Node* const image = subTile({record.image, record.letter, record.imageAudio},
                                pictureOfHeight(record.image, height * kAlphabetPictureShare),
                                {width - kBorders, height - letterHeight - wordHeight});

    // The texts overlap the picture's tile by two points each, hence their higher z-order. On a
    // card 200 high with both texts 20 high, the picture's tile spans 20 to 180, the letter 178 to
    // 198 and the word 2 to 22.
    addSubTile(card, letter, {kTextMargin, height - kBorders - letterHeight}, 2);
    addSubTile(card, word, {width - kBorders - kTextMargin - wordWidth, kTextMargin}, 2);
    addSubTile(card, image, {0, wordHeight}, 1);
    return card.root;
}

}  // namespace ZanuApp::Controls::TemplateFactory
