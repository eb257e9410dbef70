/*
 * Wraps one coloring area in a scene. Only the area is made here; it builds the page and its ads
 * when it is entered.
 */
#pragma once

#include <string>

#include "coloring/page/ColoringAreaManager.h"
#include "shell/scenes/BaseScene.h"

namespace ZanuApp::Scenes {

/// The scene of the coloring page.
class ColoringPageScene : public Common::BaseScene {
public:
    static ColoringPageScene* createWithUri(const std::string& pageUri) {
        return Engine::makePooled<ColoringPageScene>(pageUri);
    }
    explicit ColoringPageScene(const std::string& pageUri) { addChild(Common::ColoringAreaManager::create(pageUri)); }
};

}  // namespace ZanuApp::Scenes
