/*
 * Gives a scene its back key listener for as long as it lives. The constructor takes a priority
 * from the navigator and the destructor gives up both. On release of the key the running scene
 * goes back a page or, with none behind it, calls `leaveApp`.
 */
#include "shell/scenes/BaseScene.h"

#include "core/AppManager.h"
#include "core/configuration/RegisteredApps.h"
#include "engine/host/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"
#include "shell/Navigator.h"

namespace ZanuApp::Common {
namespace {

using Engine::EventDispatcher;
using Engine::Stage;
namespace Navigator = Services::Navigator;

void leaveApp() {
    if (Services::AppManager::appName() == RegisteredApps::CrayonDell) {
        EventDispatcher::get().dispatchCustomEvent(BaseScene::kShowExitAppDialogEvent);
        return;
    }
    if (Engine::Application* application = Engine::Application::current()) {
        // Called by hand before the stage quits; without a current application the stage still
        // quits.
        application->onEnterBackground();
    }
    Stage::get().quit();
}

}  // namespace

BaseScene::BaseScene() : backKeyListener_(addBackKeyListeners()) {}

BaseScene::~BaseScene() {
    // The listener's callback holds a bare `this`, so it must not outlive the scene.
    EventDispatcher::get().remove(backKeyListener_);
    Navigator::unuseCurrentBackkeyPriority(this);
}

Engine::ListenerId BaseScene::addBackKeyListeners() {
    Engine::KeyListener listener;
    listener.onReleased = [this](Engine::Key key, Engine::Event& event) {
        // The next page is built, and listens, while this one still runs.
        if (key != Engine::Key::Back || Stage::get().runningScene() != this) {
            return;
        }
        if (Navigator::isHome()) {
            leaveApp();
        } else {
            Navigator::navigateBack();
            // Stops the event only after going back; when the app is being left, it travels on.
            event.stop();
        }
    };
    const int priority = Navigator::useAndGetCurrentBackkeyPriority(this);
    return EventDispatcher::get().addWithPriority(std::move(listener), priority);
}

}  // namespace ZanuApp::Common
