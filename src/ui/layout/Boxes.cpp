/*
 * Builds boxes around nodes and images and places nodes by their centres. Boxes with content come
 * from `boxHolding`, which sizes the box and centres what it is given. The placing helpers skip a
 * null node but need a real parent.
 */
#include "ui/layout/Boxes.h"

#include "core/util/Screen.h"
#include "engine/render/Sprite.h"

namespace ZanuApp::Controls {

using Engine::Node;
using Engine::Sprite;

div* boxHolding(Engine::Size size, Node* content) {
    div* const box = div::create(size);
    box->addChildInCenter(content);
    return box;
}

div* boxAround(Node* content, Engine::Size margin) {
    const Engine::Size size = content ? content->contentSize() : Engine::Size{};
    return boxHolding({size.width + margin.width, size.height + margin.height}, content);
}

div* imageBox(const std::string& image, float scale) {
    Sprite* const sprite = Sprite::create(image);
    if (!sprite) {
        return div::create();
    }
    sprite->setScale(scale);
    // The content size leaves the scale out, so it is multiplied here: a 100 by 40 image at 0.5
    // gets a box of 50 by 20.
    return boxHolding(sprite->contentSize() * scale, sprite);
}

div* asButton(div* box, std::function<void()> onClick) {
    box->setDivTouchEffect(DivTouchEffect::Button);
    box->onClick(std::move(onClick));
    return box;
}

div* addPageBox(Node* layer, const std::string& background) {
    div* const page =
        boxHolding(Utilities::getVisibleSize(), background.empty() ? nullptr : Sprite::create(background));
    page->setPosition(Utilities::getWinCenter());
    layer->addChild(page);
    return page;
}

void addCentredAt(Node* parent, Node* child, Engine::Vec2 centre) {
    if (child) {
        child->setAnchorPoint(Engine::kAnchorCentre);
        child->setPosition(centre);
        parent->addChild(child);
    }
}

void addInCentre(Node* parent, Node* child) {
    addCentredAt(parent, child, parent->contentSize().centre());
}

void nudge(Node* node, Engine::Vec2 offset) {
    if (node) {
        node->setPosition(node->position() + offset);
    }
}

void shrinkToWidth(Node* node, float width) {
    // A node 500 wide with 400 allowed gets scale 0.8. The comparison uses the unscaled width, and
    // the new scale replaces one set before.
    if (node && width > 0 && node->contentSize().width > width) {
        node->setScale(width / node->contentSize().width);
    }
}

}  // namespace ZanuApp::Controls
