#pragma once

#include "framework/controllers/ControllerBase.h"

namespace ZanuApp::Controls {

/// Has no view, model or node of its own. A chart is shown by a `ChartPanelController`.
class ChartPageController : public ControllerBase {};

}  // namespace ZanuApp::Controls
