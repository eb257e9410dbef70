#pragma once

#include "ui/buttons/ClickCallback.h"

namespace ZanuApp::Controls {

/// Watches one widget: dips it while it is pressed, and runs its command when it is clicked. It takes the widget's
/// touch callback, and does nothing for a widget without a `CustomUserData` record.
class ClickBehavior {
public:
    explicit ClickBehavior(Engine::Widget* widget);
    ClickBehavior(const ClickBehavior&) = delete;
    ClickBehavior& operator=(const ClickBehavior&) = delete;
    ~ClickBehavior();

    /// Runs the command in a node's record, if it has one.
    static void runCommandOf(const Engine::Node* node);

    /// A handler to call in place of the command.
    void onClick(SenderCallback handler) { handler_ = std::move(handler); }
    template <class Target>
    void onClick(Target* target, void (Target::*operation)(Engine::Object*)) {
        onClick(callOn(target, operation));
    }
    /// Clicks are dispatched at the release either way.
    void setImmediate(bool immediate) { immediate_ = immediate; }
    bool isImmediate() const { return immediate_; }

    void genericBottonsTouchHandler(Engine::Object* sender, Engine::TouchEventType type);
    void handleTouchEnded(Engine::Object* sender);

private:
    Engine::Weak<Engine::Widget> widget_;
    SenderCallback handler_;
    bool immediate_ = false;
};

}  // namespace ZanuApp::Controls
