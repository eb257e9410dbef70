#pragma once

namespace ZanuApp::Controls {

/// Marks the models and view blocks of the page framework.
class ControlBase {};

}  // namespace ZanuApp::Controls
