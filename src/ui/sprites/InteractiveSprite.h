#pragma once

#include <functional>
#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "ui/sprites/IInteractiveNode.h"

namespace ZanuApp::Common {

/// A sprite that knows whether it is being touched, and hands each phase on to its children. `Family` is the class
/// that derives from it, whose static `childTouchDispatcher` chooses the children that hear.
template <class Family>
class InteractiveSprite : public Engine::Sprite, public IInteractiveNode {
public:
    using PhaseHandler = void (Family::*)(const Engine::Touches&, Engine::Event&);

    /// Null when the image cannot be loaded.
    static Family* create(const std::string& file) { return Engine::makePooled<Family>(file); }
    bool init(const std::string& file) { return setTexture(file); }

    /// Makes the sprite hear all touches itself, cancelled ones excepted.
    virtual void registerTouchHandlers() {
        Engine::EventDispatcher::get().add(
            Engine::AllTouchesListener{.onBegan = std::bind_front(&InteractiveSprite::onTouchesBegan, this),
                                       .onMoved = std::bind_front(&InteractiveSprite::onTouchesMoved, this),
                                       .onEnded = std::bind_front(&InteractiveSprite::onTouchesEnded, this)},
            this);
    }
    virtual void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) {
        touched_ = true;
        Family::childTouchDispatcher(this, touches, event, &Family::onTouchesBegan);
    }
    virtual void onTouchesMoved(const Engine::Touches& touches, Engine::Event& event) {
        Family::childTouchDispatcher(this, touches, event, &Family::onTouchesMoved);
    }
    virtual void onTouchesEnded(const Engine::Touches& touches, Engine::Event& event) {
        touched_ = false;
        Family::childTouchDispatcher(this, touches, event, &Family::onTouchesEnded);
    }

    bool isTouched() const { return touched_; }
    /// `location` is in window points. Outside its picture the sprite is transparent.
    bool isPixelTransparentAtLocation(Engine::Vec2 location) const {
        return alphaAt(convertToNodeSpace(location)) == 0;
    }

private:
    bool touched_ = false;
};

}  // namespace ZanuApp::Common
