/*
 * Shows a splash as soon as it is constructed, a video with sound for one app and an image for the
 * others, and schedules its own end. `leaveAfter` leads to `disposeSplashScene`, which opens the
 * home page and then the following address, if one was set. That address is read only when the
 * delay ends, so it can be set after construction.
 */
#include "shell/scenes/SplashScene.h"

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/configuration/RegisteredApps.h"
#include "core/sound/AudioManager.h"
#include "core/util/Colors.h"
#include "core/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/base/MainThread.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/VideoPlayer.h"
#include "shell/Navigator.h"
#include "ui/AssetStore.h"

namespace ZanuApp::Scenes {
namespace {

using Services::AppManager;
namespace Navigator = Services::Navigator;
namespace Utilities = Common::Utilities;

constexpr float kImageSeconds = 0.1F;
constexpr float kVideoSeconds = 5;

}  // namespace

SplashScene::SplashScene() {
    if (AppManager::appName() == Common::RegisteredApps::CrayonDell) {
        playVideo();
    } else {
        showImage();
    }
}

void SplashScene::showImage() {
    const std::string color = AppManager::configuration().getSplashColor();
    Node* const backdrop = Engine::ColorLayer::create(Utilities::parseHexColor4B(color));
    // Without the image the plain coloured backdrop is shown, and the delay still leads home.
    if (Node* image = Engine::Sprite::create(Common::AssetStore::Image_Splash_Screen)) {
        image->setPosition(Utilities::getWinCenter());
        backdrop->addChild(image);
    }
    addChild(backdrop);
    leaveAfter(kImageSeconds);
}

void SplashScene::playVideo() {
    Engine::VideoPlayer* const video = Engine::VideoPlayer::create();
    video->setContentSize(Utilities::getWinSize());
    video->setPosition(Utilities::getWinCenter());
    addChild(video);
    video->setFileName("app/splash/splash.mp4");
    video->play();
    Common::AudioManager::getInstance()->playAudioFromFile("app/sfx/splash.mp3");
    // The timer alone ends the splash, whether or not the video has finished by then.
    leaveAfter(kVideoSeconds);
}

void SplashScene::leaveAfter(float seconds) {
    runAction(Engine::Actions::after(seconds, [this] { disposeSplashScene(); }));
}

void SplashScene::disposeSplashScene() {
    Engine::TextureCache::get().remove(Common::AssetStore::Image_Splash_Screen);
    // Starts the stack over with home alone, so a page that follows makes it [home, page] and back
    // leads home.
    Navigator::navigateToHome();
    if (!followingUri_.empty()) {
        // A frame later, when the home page runs and a layer has something to lie over.
        Engine::MainThread::post([uri = followingUri_] { Navigator::navigateToUri(uri); });
    }
}

}  // namespace ZanuApp::Scenes
