#pragma once

#include "framework/controllers/PageControllerBase.h"
#include "framework/models/PageModelBase.h"
#include "framework/views/ColorPageView.h"

namespace ZanuApp::Controls {

/// Renders an empty page, whatever its file says.
class ColorPageController : public PageControllerBase {
public:
    bool initialize() override {
        use<ColorPageView, PageModelBase>();
        render(fetchPage());
        return true;
    }
};

}  // namespace ZanuApp::Controls
