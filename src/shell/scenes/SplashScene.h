#pragma once

#include <string>

#include "shell/scenes/BaseScene.h"

namespace ZanuApp::Scenes {

/// The first scene: a glimpse of the splash image, or for one app a video, and then the home page.
class SplashScene : public Common::BaseScene {
public:
    static SplashScene* createWithUri(const std::string& /*uri*/) { return Engine::makePooled<SplashScene>(); }
    SplashScene();

    /// An address to open once the home page is up, so that back leads home from it.
    void setFollowingUri(std::string uri) { followingUri_ = std::move(uri); }
    /// Goes home.
    void disposeSplashScene();

private:
    void showImage();
    void playVideo();
    void leaveAfter(float seconds);

    std::string followingUri_;
};

}  // namespace ZanuApp::Scenes
