/*
 * Sizes a node to the window and forwards touches and keys from the event dispatcher to its
 * virtual methods.
 */
#include "engine/scene/Layer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/View.h"

namespace Engine {

Layer::Layer() {
    Node::setContentSize(View::get().windowSize());
    // Scaling and rotation work about the centre, while the position still places the bottom left
    // corner.
    setAnchorPoint(kAnchorCentre);
    setIgnoreAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
    // Removing first keeps a second enabling from leaving two listeners.
    EventDispatcher::get().remove(touchListener_);
    if (enabled) {
        // Binding pointers to virtual methods reaches the overrides of derived classes.
        touchListener_ = EventDispatcher::get().add(
            AllTouchesListener{.onBegan = std::bind_front(&Layer::onTouchesBegan, this),
                               .onMoved = std::bind_front(&Layer::onTouchesMoved, this),
                               .onEnded = std::bind_front(&Layer::onTouchesEnded, this),
                               .onCancelled = std::bind_front(&Layer::onTouchesCancelled, this)},
            this);
    }
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher::get().remove(keyListener_);
    if (enabled) {
        keyListener_ =
            EventDispatcher::get().add(KeyListener{.onReleased = std::bind_front(&Layer::onKeyReleased, this)}, this);
    }
}

}  // namespace Engine
