#pragma once

#include "framework/controllers/ControllerBase.h"
#include "framework/models/PageModelBase.h"
#include "framework/views/PanelView.h"

namespace ZanuApp::Controls {

/// Renders a `PanelDataSchema` as a panel that scrolls sideways.
class PanelController : public ControllerBase {
public:
    bool initialize() override {
        use<PanelView, PageModelBase>();
        setName("PanelController");
        return true;
    }
};

}  // namespace ZanuApp::Controls
