#include "ui/sprites/BaseSprite.h"

#include "engine/input/EventDispatcher.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Common {

using Engine::Event;
using Engine::Touches;

void BaseSprite::childTouchDispatcher(Node* node, const Touches& touches, Event& event, PhaseHandler handler) {
    const Engine::Vec2 point = node->convertToNodeSpace(DomUtils::getLocationFromTouches(touches));
    const bool moving = handler == &BaseSprite::onTouchesMoved;
    for (const auto& child : std::vector(node->children())) {
        auto* const sprite = dynamic_cast<BaseSprite*>(child.get());
        if (sprite && ((moving && sprite->touched_) || sprite->boundingBox().contains(point))) {
            (sprite->*handler)(touches, event);
        }
    }
}

void BaseSprite::registerTouchHandlers() {
    Engine::EventDispatcher::get().add(
        Engine::AllTouchesListener{.onBegan = std::bind_front(&BaseSprite::onTouchesBegan, this),
                                   .onMoved = std::bind_front(&BaseSprite::onTouchesMoved, this),
                                   .onEnded = std::bind_front(&BaseSprite::onTouchesEnded, this)},
        this);
}

void BaseSprite::onTouchesBegan(const Touches& touches, Event& event) {
    touched_ = true;
    childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesBegan);
}

void BaseSprite::onTouchesMoved(const Touches& touches, Event& event) {
    childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesMoved);
}

void BaseSprite::onTouchesEnded(const Touches& touches, Event& event) {
    touched_ = false;
    childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesEnded);
}

void BaseSprite::onTouchesCancelled(const Touches& touches, Event& event) {
    childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesCancelled);
}

}  // namespace ZanuApp::Common
