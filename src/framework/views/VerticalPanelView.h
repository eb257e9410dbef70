#pragma once

#include "framework/blocks/VerticalListViewBlock.h"
#include "framework/style/StyleClasses.h"
#include "framework/views/PanelView.h"

namespace ZanuApp::Controls {

/// A white panel over the whole screen, with its clusters one below the other.
class VerticalPanelView : public PanelView {
public:
    Node* render(const Storage::AnyObject& data) override {
        addClusters(data, StyleClasses::kVerticalPanel, *Engine::makePooled<VerticalListViewBlock>());
        return paintWhite(Engine::kOpaque);
    }
};

}  // namespace ZanuApp::Controls
