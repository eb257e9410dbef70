#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

/// Opacity and colour for a whole subtree, without cascading.
namespace ZanuApp::Common::DomUtils {

// These change every descendant, but not the node itself, which may be null.

void setOpacity(Engine::Node* node, std::uint8_t opacity);
/// Over one second.
void FadeIn(Engine::Node* node);
void FadeOut(Engine::Node* node);
void fadeTo(Engine::Node* node, float duration, int opacity);

/// Dims the sprite itself with the next frame.
void fadeTo(Engine::Node* sprite);

/// Colours the sprite and all below it. One without children is left as it is.
void deepSetColor(Engine::Node* sprite, Engine::Color3 color);

}  // namespace ZanuApp::Common::DomUtils
