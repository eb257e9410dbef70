#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace ZanuApp::Controls {

/// Hears which control was clicked. The type is always `Ended`.
using ClickCallback = std::function<void(Engine::Object* sender, Engine::TouchEventType type)>;

/// Hears which button or menu item was chosen.
using SenderCallback = std::function<void(Engine::Object* sender)>;

}  // namespace ZanuApp::Controls
