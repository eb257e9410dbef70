/*
 * Provides the steps that the templates share: making a tile that knows its item, making labels
 * and scaled pictures, and placing children. Failures are absorbed here, so builders need few
 * checks. A label that cannot be made becomes an empty node that can still be measured, and a
 * picture that cannot be made stays null, which addAt and addAround skip.
 */
#include "framework/templates/TemplateParts.h"

#include "core/resources/ResourceLoader.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "engine/render/Sprite.h"
#include "framework/gestures/UIElement.h"
#include "framework/style/CssClassFactory.h"
#include "framework/style/UINodeData.h"
#include "ui/VxLabel.h"
#include "ui/dom/DomUtils.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Controls::TemplateParts {
namespace {

using Engine::Node;
using Engine::Vec2;

void add(Node* parent, Node* child, Vec2 anchor, Vec2 position, int zOrder) {
    if (child) {
        // The child's own anchor is overwritten, since the position is meant for the corner or
        // centre that the caller chose.
        child->setAnchorPoint(anchor);
        child->setPosition(position);
        parent->addChild(child, zOrder);
    }
}

}  // namespace

void attach(Node* node, const Schema::Item& item) {
    Common::DomUtils::setData(node, UINodeData::kKey, UINodeData{.component = item});
}

Node* tile(const Schema::Item& item, const char* styleClass) {
    Node* const element = UIElement::create();
    // The data must be attached before the class is added, because addClass needs UINodeData to
    // write to.
    attach(element, item);
    CssClassFactory::addClass(element, styleClass);
    element->setContentSize(CssClassFactory::GetCssClass(styleClass).size());
    return element;
}

Node* label(const std::string& text, float fontSize, Engine::Color3 color) {
    Node* const node = VxLabel::createTextLabel(text, fontSize);
    if (!node) {
        // Callers read the content size of a label straight away, so they must get a node even
        // when there is no text to show.
        return Node::create();
    }
    node->setColor(color);
    return node;
}

std::string upperCased(std::string text) {
    Common::Utilities::toupper(text);
    return text;
}

std::string heading(const std::string& stringId) {
    return upperCased(Common::ResourceLoader::getInstance()->getLocString(stringId));
}

Node* picture(const std::string& file) {
    return file.empty() ? nullptr : TilePictures::create(file);
}

Node* pictureOfHeight(const std::string& file, float height) {
    Node* const sprite = picture(file);
    if (sprite) {
        // A picture 200 high that is to be 80 high gets the scale 0.4, and its width shrinks by
        // the same factor. Whoever needs the resulting size has to ask for the bounding box.
        sprite->setScale(height / sprite->contentSize().height);
    }
    return sprite;
}

Node* pictureWithin(const std::string& file, Engine::Size room) {
    Node* const sprite = picture(file);
    if (sprite) {
        // One factor serves both directions, so the picture keeps its proportions and may leave
        // part of the room empty.
        sprite->setScale(Common::Utilities::getScaleF(sprite->contentSize(), room));
    }
    return sprite;
}

void addAt(Node* parent, Node* child, Vec2 corner, int zOrder) {
    add(parent, child, Engine::kAnchorBottomLeft, corner, zOrder);
}

void addAround(Node* parent, Node* child, Vec2 centre, int zOrder) {
    add(parent, child, Engine::kAnchorCentre, centre, zOrder);
}

}  // namespace ZanuApp::Controls::TemplateParts
