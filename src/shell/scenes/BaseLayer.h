#pragma once

#include <string>

#include "engine/render/ColorLayer.h"

namespace ZanuApp::Common {

/// Base of page layers, with hooks that a page may fill in. It listens to nothing by itself.
class BaseLayer : public Engine::ColorLayer {
public:
    using ColorLayer::ColorLayer;

    /// The home scene hands its layer the page's address.
    virtual bool load(const std::string& /*uri*/) { return false; }
    virtual void dispose() {}
    virtual void registerSchedulerTasks() {}

    virtual void registerTouchHandlers() {}
    virtual void pauseTouchEventListener() {}
    virtual void resumeTouchEventListener() {}
    virtual void removeTouchEventListener() {}

    // These hand the phase on to the `BaseSprite` children under the touch.
    virtual void onTouchesBeganCustom(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesMovedCustom(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesEndedCustom(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesCancelledCustom(const Engine::Touches& touches, Engine::Event& event);

    /// With the keyboard enabled, the back key leaves the page half a second later.
    void onKeyReleased(Engine::Key key, Engine::Event& event) override;
    /// Goes one page back.
    void exit();
};

}  // namespace ZanuApp::Common
