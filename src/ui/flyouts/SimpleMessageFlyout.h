#pragma once

#include "ui/flyouts/Flyout.h"

namespace ZanuApp::Controls {

/// A notice with an OK button. Give it its texts with `updateTitle` and `updateMsg` before showing it.
class SimpleMessageFlyout : public Flyout {
public:
    static SimpleMessageFlyout* create() { return Engine::makePooled<SimpleMessageFlyout>(); }
    SimpleMessageFlyout() : Flyout("SimpleMessageFlyout", "", "", nullptr, nullptr) {}
    bool init() override;

    /// Adds the OK button.
    void createMenu();
    void okButtonClickHandler(Object* item);
};

}  // namespace ZanuApp::Controls
