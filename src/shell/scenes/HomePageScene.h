#pragma once

#include <string>

#include "shell/scenes/BaseScene.h"

namespace ZanuApp::Scenes {

/// The scene of the home page, whose layer the page factory makes.
class HomePageScene : public Common::BaseScene {
public:
    static constexpr int kLayerTag = 10008;

    /// Null when the factory makes nothing of `layerName`.
    static HomePageScene* createWithUri(const std::string& layerName, const std::string& uri);
    bool init(const std::string& layerName, const std::string& uri);
};

}  // namespace ZanuApp::Scenes
