#pragma once

#include "framework/controllers/ControllerBase.h"
#include "framework/models/PageModelBase.h"
#include "framework/views/VerticalPanelView.h"

namespace ZanuApp::Controls {

/// Renders a `PanelDataSchema` as a panel that scrolls up and down, which suits charts.
class ChartPanelController : public ControllerBase {
public:
    bool initialize() override {
        use<VerticalPanelView, PageModelBase>();
        setName("ChartPanelController");
        return true;
    }
};

}  // namespace ZanuApp::Controls
