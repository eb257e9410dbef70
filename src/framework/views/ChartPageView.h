#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// An empty white page.
class ChartPageView : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& /*data*/) override { return paintWhite(Engine::kOpaque); }
};

}  // namespace ZanuApp::Controls
