/*
 * Builds the home page's scene around a layer from `BigFactory`; without a layer `init` fails.
 */
#include "shell/scenes/HomePageScene.h"

#include "shell/BigFactory.h"
#include "shell/scenes/BaseLayer.h"

namespace ZanuApp::Scenes {

HomePageScene* HomePageScene::createWithUri(const std::string& layerName, const std::string& uri) {
    return Engine::makePooled<HomePageScene>(layerName, uri);
}

bool HomePageScene::init(const std::string& layerName, const std::string& uri) {
    Node* const layer = Common::BigFactory::createNode(layerName, uri);
    if (!layer) {
        return false;
    }
    layer->setTag(kLayerTag);
    if (auto* page = dynamic_cast<Common::BaseLayer*>(layer)) {
        // Runs before `addChild`, so the layer has no parent yet while it loads. The result of
        // `load` does not affect `init`.
        page->load(uri);
    }
    addChild(layer);
    return true;
}

}  // namespace ZanuApp::Scenes
