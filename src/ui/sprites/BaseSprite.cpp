/*
 * Passes a touch phase from a node to its `BaseSprite` children, and on down the tree as each
 * child's handler dispatches in turn.
 */
#include "ui/sprites/BaseSprite.h"

#include "ui/dom/DomUtils.h"

namespace ZanuApp::Common {

using Engine::Event;
using Engine::Touches;

void BaseSprite::childTouchDispatcher(Node* node, const Touches& touches, Event& event, PhaseHandler handler) {
    const Engine::Vec2 point = node->convertToNodeSpace(DomUtils::getLocationFromTouches(touches));
    const bool moving = handler == &BaseSprite::onTouchesMoved;
    // Walks a copy, because a handler may add or remove children of this node while the loop runs.
    for (const auto& child : std::vector(node->children())) {
        auto* const sprite = dynamic_cast<BaseSprite*>(child.get());
        if (sprite && ((moving && sprite->isTouched()) || sprite->boundingBox().contains(point))) {
            (sprite->*handler)(touches, event);
        }
    }
}

void BaseSprite::onTouchesCancelled(const Touches& touches, Event& event) {
    childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesCancelled);
}

}  // namespace ZanuApp::Common
