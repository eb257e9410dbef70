/*
 * Follows one finger from press to release and reports it to the callback. `claim` decides whether
 * the widget takes a touch; from then on `held_` keeps other fingers out until `letGo`, which a
 * release, a cancelled touch or leaving the scene reaches.
 */
#include "engine/widgets/Widget.h"

#include "engine/input/EventDispatcher.h"

namespace Engine {

void Widget::onEnter() {
    Node::onEnter();
    const auto follow = [this](const Touch& touch) {
        setHighlighted(containsWorldPoint(touch.location));
        report(TouchEventType::Moved);
    };
    const auto release = [this](const Touch& touch) {
        letGo(containsWorldPoint(touch.location) ? TouchEventType::Ended : TouchEventType::Cancelled);
    };
    listener_ = EventDispatcher::get().add(
        TouchListener{.swallows = true,
                      .onBegan = std::bind_front(&Widget::claim, this),
                      .onMoved = follow,
                      .onEnded = release,
                      .onCancelled = [this](const Touch&) { letGo(TouchEventType::Cancelled); }},
        this);
}

void Widget::onExit() {
    EventDispatcher::get().remove(listener_);
    // Ends the press for the callback too. Were `held_` left set, `claim` would refuse touches
    // after the widget enters again.
    if (held_) {
        letGo(TouchEventType::Cancelled);
    }
    Node::onExit();
}

bool Widget::claim(const Touch& touch) {
    // `touchEnabled_` counts only here: disabling the widget during a press does not end that
    // press.
    if (held_ || !touchEnabled_ || !isVisibleInTree() || !containsWorldPoint(touch.location)) {
        return false;
    }
    held_ = true;
    setHighlighted(true);
    report(TouchEventType::Began);
    return true;
}

void Widget::setHighlighted(bool highlighted) {
    // `follow` calls this at every movement, but the hooks run only when the state changes.
    if (std::exchange(highlighted_, highlighted) == highlighted) {
        return;
    }
    if (highlighted) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::letGo(TouchEventType type) {
    // The widget is back at rest before the callback hears of it.
    held_ = false;
    setHighlighted(false);
    report(type);
}

void Widget::report(TouchEventType type) {
    if (const TouchCallback callback = callback_) {  // a copy, since the callback may replace itself
        callback(this, type);
    }
}

}  // namespace Engine
