#pragma once

#include <functional>

#include "engine/input/Listeners.h"

namespace Engine {
class Node;
}

namespace ZanuApp::Common::Utilities {

/// While `node` runs, the back key calls `callback` and reaches no later listener. The caller removes the listener.
Engine::ListenerId addBackKeyListeners(Engine::Node* node, std::function<void()> callback, int priority);

/// Takes the navigator's next priority for `node`, which the caller gives back when it removes the listener.
Engine::ListenerId addBackKeyListeners(Engine::Node* node, std::function<void()> callback);

}  // namespace ZanuApp::Common::Utilities
