#pragma once

#include "framework/gestures/XTLayer.h"

namespace ZanuApp::Controls {

/// A tile: an invisible layer under what it shows. A tap on it plays or opens the click target of its `UINodeData`.
class UIElement : public XTLayer {
public:
    static UIElement* create() { return Engine::makePooled<UIElement>(); }
    bool init();

    void xtTapGesture(Engine::Vec2 point) override;

private:
    bool isTappedAt(Engine::Vec2 point) const;
    std::string clickTarget() const;
};

}  // namespace ZanuApp::Controls
