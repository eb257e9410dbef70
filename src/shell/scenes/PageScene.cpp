/*
 * Wraps a content node in a scene and passes `dispose` on to the layer named through `setLayer`,
 * if there is one.
 */
#include "shell/scenes/PageScene.h"

namespace ZanuApp::Common {

PageScene* PageScene::createHolding(Engine::Node* content) {
    if (!content) {
        return nullptr;
    }
    auto* const scene = Engine::makePooled<PageScene>();
    scene->addChild(content);
    return scene;
}

void PageScene::dispose() {
    if (layer_) {
        layer_->dispose();
    }
}

}  // namespace ZanuApp::Common
