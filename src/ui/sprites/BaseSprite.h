#pragma once

#include <string>

#include "engine/input/Listeners.h"
#include "engine/render/Sprite.h"
#include "ui/sprites/IInteractiveNode.h"

namespace ZanuApp::Common {

/// A sprite that knows whether it is being touched, and hands each phase on to the `BaseSprite`s among its children.
class BaseSprite : public Engine::Sprite, public IInteractiveNode {
public:
    using PhaseHandler = void (BaseSprite::*)(const Engine::Touches&, Engine::Event&);

    /// Null when the image cannot be loaded.
    static BaseSprite* create(const std::string& file) { return Engine::makePooled<BaseSprite>(file); }
    bool init(const std::string& file) { return setTexture(file); }

    /// Calls `handler` on each `BaseSprite` child of `node` under the first touch. Moves also reach a touched child
    /// that the finger has left.
    static void childTouchDispatcher(Engine::Node* node, const Engine::Touches& touches, Engine::Event& event,
                                     PhaseHandler handler);

    /// Makes the sprite hear all touches itself, cancelled ones excepted.
    virtual void registerTouchHandlers();
    virtual void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesMoved(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesEnded(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesCancelled(const Engine::Touches& touches, Engine::Event& event);

    bool isTouched() const { return touched_; }
    /// `location` is in window points. Outside its picture the sprite is transparent.
    bool isPixelTransparentAtLocation(Engine::Vec2 location) const {
        return alphaAt(convertToNodeSpace(location)) == 0;
    }

private:
    bool touched_ = false;
};

}  // namespace ZanuApp::Common
