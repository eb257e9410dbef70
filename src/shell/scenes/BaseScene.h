#pragma once

#include "engine/scene/Scene.h"

namespace ZanuApp::Common {

/// Base of every page's scene. The back key leaves the page, or on the home page the app.
class BaseScene : public Engine::Scene {
public:
    /// What the back key raises on the home page of an app that asks before it quits.
    static constexpr const char* kShowExitAppDialogEvent = "BaseScene_RaiseShowExitAppDialogEvent";

    BaseScene();
    ~BaseScene() override;

    virtual void dispose() {}
    virtual void onBackKeyPressed() {}

    /// The constructor adds the scene's own listener. Whoever adds another removes it.
    Engine::ListenerId addBackKeyListeners();

private:
    Engine::ListenerId backKeyListener_;
};

}  // namespace ZanuApp::Common
