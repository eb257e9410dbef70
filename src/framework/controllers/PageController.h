#pragma once

#include <vector>

#include "framework/controllers/PageControllerBase.h"

namespace ZanuApp::Controls {

/// Renders a titled page of clusters, and publishes it in `PlatformServices`. A missing file gives an empty page.
class PageController : public PageControllerBase {
public:
    bool initialize() override;

    /// `initialize` has each child render the page's panel, and adds a `PanelController` as the last of them.
    void addChild(std::unique_ptr<ControllerBase> child) { children_.push_back(std::move(child)); }
    const std::vector<std::unique_ptr<ControllerBase>>& children() const { return children_; }

private:
    std::vector<std::unique_ptr<ControllerBase>> children_;
};

}  // namespace ZanuApp::Controls
