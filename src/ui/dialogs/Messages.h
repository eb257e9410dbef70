#pragma once

#include <string>

#include "core/util/Utilities.h"
#include "engine/scene/Node.h"

/// Short notices that fade in, fade out and take no touches.
namespace ZanuApp::Common {

namespace Utilities {
/// A box low on the running scene, for three seconds. Nothing without a running scene.
void showMessage(const std::string& text);
}  // namespace Utilities

namespace DomUtils {
/// The text in capitals, rising from the target's centre. It replaces the target's last one.
void showFlyingMessageOnNode(Engine::Node* target, std::string text);
}  // namespace DomUtils

}  // namespace ZanuApp::Common
