#pragma once

#include <string>

#include "shell/scenes/BaseLayer.h"
#include "shell/scenes/BaseScene.h"

namespace ZanuApp::Common {

/// The scene of a page that is all in one layer.
class PageScene : public BaseScene {
public:
    /// A scene with `content` as its only child, or null without content.
    static PageScene* createHolding(Engine::Node* content);

    /// Names the layer that `dispose` reaches.
    void setLayer(BaseLayer* layer) { layer_ = layer; }
    void dispose() override;
    bool LoadLayer(const std::string& /*name*/) { return true; }

private:
    Engine::Weak<BaseLayer> layer_;
};

}  // namespace ZanuApp::Common
