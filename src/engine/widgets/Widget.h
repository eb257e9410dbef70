#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace Engine {

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// A node, anchored at its centre, that one finger at a time can press. A release inside it is reported as ended, and
/// one outside as cancelled. It swallows its touches.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Object* sender, TouchEventType type)>;

    Widget() { setAnchorPoint(kAnchorCentre); }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// A widget has one callback.
    void setTouchCallback(TouchCallback callback) { callback_ = std::move(callback); }

    void onEnter() override;
    void onExit() override;

protected:
    /// The finger came onto the widget, or left it.
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToNormal() {}

private:
    bool claim(const Touch& touch);
    void setHighlighted(bool highlighted);
    void letGo(TouchEventType type);
    void report(TouchEventType type);

    TouchCallback callback_;
    ListenerId listener_ = kNoListener;
    bool touchEnabled_ = true;
    bool held_ = false;
    bool highlighted_ = false;
};

}  // namespace Engine
