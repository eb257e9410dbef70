#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// An empty transparent page.
class ColorPageView : public ViewBlock {};

}  // namespace ZanuApp::Controls
