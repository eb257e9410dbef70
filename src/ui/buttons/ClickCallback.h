#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace ZanuApp::Controls {

/// Hears which control was clicked. The type is always `Ended`.
using ClickCallback = std::function<void(Engine::Object* sender, Engine::TouchEventType type)>;

/// Hears which button or menu item was chosen.
using SenderCallback = std::function<void(Engine::Object* sender)>;

/// A callback that calls a member of `target`, for as long as something else keeps `target` alive.
template <class Target>
SenderCallback callOn(Target* target, void (Target::*operation)(Engine::Object*)) {
    return [watched = Engine::Weak(target), operation](Engine::Object* sender) {
        if (watched) {
            (watched.get()->*operation)(sender);
        }
    };
}

}  // namespace ZanuApp::Controls
