#pragma once

#include "framework/controllers/PageControllerBase.h"
#include "framework/models/PageModelBase.h"
#include "framework/views/RhymePageView.h"

namespace ZanuApp::Controls {

/// Renders a picture with its music, which starts at once.
class RhymePageController : public PageControllerBase {
public:
    bool initialize() override {
        use<RhymePageView, PageModelBase>(PageModelBase::processRhymePageSchema);
        render(fetchPage());
        return true;
    }
};

}  // namespace ZanuApp::Controls
