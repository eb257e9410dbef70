/*
 * Turns the touches on the strip into key presses and releases. It remembers the key under each
 * finger; when a finger crosses to another key, the keys are let up and a new touch is dispatched,
 * which comes back through the began handler like any first press.
 */
#include "pages/piano/PianoControl.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "pages/piano/PianoBaseSprite.h"

namespace ZanuApp::Controls {

using Common::PianoBaseSprite;
using Engine::Event;
using Engine::EventDispatcher;
using Engine::Touch;
using Engine::Touches;

void PianoControl::addChildToLeft(Node* key) {
    if (!key) {
        return;
    }
    key->setAnchorPoint(Engine::kAnchorCentre);
    // With keys 60 and 80 wide, the centres lie at 30 and at 60 + 40 = 100.
    const float width = key->boundingBox().size.width;
    key->setPosition({takenWidth_ + width / 2, contentSize().height / 2});
    takenWidth_ += width;
    addChild(key);
    keys_.push_back(key);
}

Engine::Node* PianoControl::getKeyAtTouchLocation(Engine::Vec2 location) const {
    const auto found = std::ranges::find_if(keys_, [&](const Node* key) { return key->containsWorldPoint(location); });
    return found == keys_.end() ? nullptr : *found;
}

void PianoControl::onEnter() {
    Node::onEnter();
    registerTouchHandlers();
}

void PianoControl::registerTouchHandlers() {
    Engine::AllTouchesListener listener{.onBegan = std::bind_front(&PianoControl::onTouchesBeganCustom, this),
                                        .onMoved = std::bind_front(&PianoControl::onTouchesMovedCustom, this),
                                        .onEnded = std::bind_front(&PianoControl::onTouchesEndedCustom, this),
                                        .onCancelled = std::bind_front(&PianoControl::onTouchesCancelled, this)};
    // Drops the listener of an earlier entry first; with two, each press would play twice.
    EventDispatcher::get().remove(listener_);
    listener_ = EventDispatcher::get().add(std::move(listener), this);
}

void PianoControl::onTouchesBeganCustom(const Touches& touches, Event& event) {
    const Touch& touch = touches.front();
    Node* const key = getKeyAtTouchLocation(touch.location);
    currentKeys_[touch.id] = key;
    storedTouches_ = touches;
    if (key) {
        PianoBaseSprite::childTouchDispatcher(this, touches, event, &PianoBaseSprite::onTouchesBegan);
    }
}

void PianoControl::onTouchesMovedCustom(const Touches& touches, Event& event) {
    const Touch& touch = touches.front();
    Node* const key = getKeyAtTouchLocation(touch.location);
    // Stores the new key and compares the old one. A finger not seen before starts with null, so
    // moving outside the keys does nothing.
    if (std::exchange(currentKeys_[touch.id], key) == key) {
        return;
    }
    releaseKeys(storedTouches_, event);
    if (key) {
        // A fresh press for the whole scene. The finger's old touch is cancelled first, for whatever held it.
        EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Began, touch.id, touch.location);
    }
}

void PianoControl::onTouchesEndedCustom(const Touches& touches, Event& event) {
    const Touch& touch = touches.front();
    // A flick can leave its key and lift with no move in between.
    const auto held = currentKeys_.extract(touch.id);
    // `held` is empty for an unknown finger and maps to null for one that was off the keys. Either
    // a key under the lift or one held before it is enough to release.
    if (getKeyAtTouchLocation(touch.location) || (held && held.mapped())) {
        releaseKeys(touches, event);
    }
}

void PianoControl::onTouchesCancelled(const Touches& touches, Event& event) {
    currentKeys_.erase(touches.front().id);
    releaseKeys(touches, event);
}

void PianoControl::releaseKeys(const Touches& touches, Event& event) {
    // `PianoKeySprite` ignores the place of an ended touch, so this lets up all the keys of the
    // strip.
    PianoBaseSprite::childTouchDispatcher(this, touches, event, &PianoBaseSprite::onTouchesEnded);
}

}  // namespace ZanuApp::Controls
