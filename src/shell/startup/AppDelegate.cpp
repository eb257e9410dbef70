/*
 * Brings the app up and carries it through the background and back. The launch runs in one fixed
 * order: view and resource folders, two platform marks, the splash, then the music settings. The
 * constructor already calls the platform object, so that must be in place before the delegate is
 * made. An address that comes in during the launch is handed to the splash while that is still the
 * pending scene.
 */
#include "shell/startup/AppDelegate.h"

#include <cstdlib>
#include <ctime>

#include "core/AppManager.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/sound/AudioManager.h"
#include "core/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "pages/piano/HomePageLayer.h"
#include "shell/Navigator.h"
#include "shell/scenes/SplashScene.h"
#include "shell/startup/DraftSweep.h"

namespace {

using Engine::ResolutionPolicy;
using Engine::Stage;
using ZanuApp::Common::AudioManager;
using ZanuApp::Page::HomePageLayer;
using ZanuApp::Services::AppManager;
namespace Navigator = ZanuApp::Services::Navigator;
namespace Utilities = ZanuApp::Common::Utilities;

/// On a narrower screen the pages would be cut off at the sides.
constexpr double kNarrowestFilledShape = 1.6;
constexpr float kFrameSeconds = 1.0F / 60;

}  // namespace

AppDelegate::AppDelegate() {
    AppManager::platform().InitializePlatformSpecifics();
}

AppDelegate::~AppDelegate() {
    AppManager::platform().CleanupPlatformSpecifics();
}

// The view and the search paths come first, because the navigation step starts loading images.
bool AppDelegate::InitializeApp() {
    InitViewPortAndResDirs();
    AppManager::platform().markUserRateusComplete();
    AppManager::platform().markUserShareComplete();
    NavigateToLandingPage();
    AudioManager::getInstance()->initMusicSettings();
    return true;
}

bool AppDelegate::InitViewPortAndResDirs() {
    Engine::View& view = Engine::View::get();
    // The cast keeps the fraction, on which the choice below depends. 1024 by 768 gives 1.33 and
    // shows all of the design, while 1920 by 1080 gives 1.78 and fixes the height.
    const double shape = static_cast<double>(view.frameSize().width) / view.frameSize().height;
    view.setDesignResolution(Utilities::kDesignSize,
                             shape < kNarrowestFilledShape ? ResolutionPolicy::ShowAll : ResolutionPolicy::FixedHeight);

    const ZanuApp::Common::ResourceInfo& resources = *getResourceInfoForPlatform();
    Engine::Files::setSearchPaths({"fonts", "audioxlf", "json", "language", "ads",
                                   AppManager::platform().getAudioResourceDir(), resources.directory});
    view.setContentScale(Utilities::getScaleF(Utilities::kDesignSize, resources.size));

    Stage::get().setFrameInterval(kFrameSeconds);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return true;
}

bool AppDelegate::NavigateToLandingPage() {
    // The piano gets ready behind the splash. What would hold the splash up waits until that shows.
    HomePageLayer::preloadImages();
    Navigator::navigateToSplashScreen();
    // With no scene pending, neither the sweep nor the loading of sounds is started here.
    if (Engine::Scene* splash = Stage::get().pendingScene()) {
        splash->runAction(Engine::Actions::after(0, [] {
            ZanuApp::Common::DraftSweep::start();
            HomePageLayer::preloadSounds();
        }));
    }
    return true;
}

const ZanuApp::Common::ResourceInfo* AppDelegate::getResourceInfoForPlatform() const {
    return AppManager::platform().getResourceInfo();
}

void AppDelegate::onOpenAddress(const std::string& address) {
    // The cast gives null for a different scene or for none, and then the address is dropped.
    if (auto* splash = dynamic_cast<ZanuApp::Scenes::SplashScene*>(Stage::get().pendingScene())) {
        splash->setFollowingUri(address);
    }
}

void AppDelegate::onEnterBackground() {
    Stage::get().stopAnimation();
    AudioManager::getInstance()->pauseAllAudio();
}

void AppDelegate::onEnterForeground() {
    Stage::get().startAnimation();
    // The settings are applied anew, as at the end of the launch.
    AudioManager::getInstance()->initMusicSettings();
}
