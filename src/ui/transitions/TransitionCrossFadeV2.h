#pragma once

#include <string>
#include <vector>

#include "engine/scene/TransitionScene.h"

namespace ZanuApp::Common {

/// Turns a page, with its sound, over snapshots of the old scene and the new. It takes as long as its frames do,
/// whatever duration it is given.
class TransitionCrossFadeV2 : public Engine::TransitionScene {
public:
    /// Null without an incoming scene.
    static TransitionCrossFadeV2* create(float duration, Engine::Scene* incoming);
    using TransitionScene::TransitionScene;

    /// An action that shows `frameSize` of each image in turn. With `restore` the sprite ends on what it showed before.
    static Engine::ActionPtr createAnimateFromFrameList(const std::vector<std::string>& images, Engine::Size frameSize,
                                                        float secondsPerFrame, int loops, bool restore);

    void onEnter() override;
    void onExit() override;

private:
    bool turnPage();
};

}  // namespace ZanuApp::Common
