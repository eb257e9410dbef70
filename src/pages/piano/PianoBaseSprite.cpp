/*
 * Passes one touch event on to those children of a node that are piano sprites.
 */
#include "pages/piano/PianoBaseSprite.h"

namespace ZanuApp::Common {

void PianoBaseSprite::childTouchDispatcher(Node* node, const Engine::Touches& touches, Engine::Event& event,
                                           PhaseHandler handler) {
    // Walks a copy, so a handler may add or remove children meanwhile.
    for (const auto& child : std::vector(node->children())) {
        if (auto* const sprite = dynamic_cast<PianoBaseSprite*>(child.get())) {
            (sprite->*handler)(touches, event);
        }
    }
}

}  // namespace ZanuApp::Common
