#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// Hosts a list in one row that scrolls sideways, with all its tiles built at once.
class ScrollviewLayer : public Engine::Layer, public Engine::ScrollViewDelegate {
public:
    static ScrollviewLayer* create() { return Engine::makePooled<ScrollviewLayer>(); }

    Engine::ScrollView* render(const Schema::ListViewData& list);

    void scrollViewDidScroll(Engine::ScrollView* /*view*/) override {}
    virtual void scrollViewDidZoom(Engine::ScrollView* /*view*/) {}
};

}  // namespace ZanuApp::Controls
