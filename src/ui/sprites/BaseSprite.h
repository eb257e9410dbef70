#pragma once

#include "ui/sprites/InteractiveSprite.h"

namespace ZanuApp::Common {

/// A touch-driven sprite that hands each phase on to the `BaseSprite`s under the touch among its children.
class BaseSprite : public InteractiveSprite<BaseSprite> {
public:
    /// Calls `handler` on each `BaseSprite` child of `node` under the first touch. Moves also reach a touched child
    /// that the finger has left.
    static void childTouchDispatcher(Engine::Node* node, const Engine::Touches& touches, Engine::Event& event,
                                     PhaseHandler handler);

    virtual void onTouchesCancelled(const Engine::Touches& touches, Engine::Event& event);
};

}  // namespace ZanuApp::Common
