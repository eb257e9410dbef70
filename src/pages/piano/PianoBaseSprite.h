#pragma once

#include "ui/sprites/InteractiveSprite.h"

namespace ZanuApp::Common {

/// A touch-driven sprite that hears every touch that its parent does, and tests the place itself.
class PianoBaseSprite : public InteractiveSprite<PianoBaseSprite> {
public:
    /// Calls `handler` on each `PianoBaseSprite` child of `node`, wherever the touches are.
    static void childTouchDispatcher(Engine::Node* node, const Engine::Touches& touches, Engine::Event& event,
                                     PhaseHandler handler);
};

}  // namespace ZanuApp::Common
