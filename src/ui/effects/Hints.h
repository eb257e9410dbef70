#pragma once

#include "core/util/Utilities.h"
#include "engine/render/Sprite.h"

/// Ways to draw a child's eye to something.
namespace ZanuApp::Common::Utilities {

// Of the actions that the two hints run.
inline constexpr int kTiltHintTag = 1926;
inline constexpr int kZoomHintTag = 1925;

/// Rocks and blinks the sprite for twelve seconds.
void showHintTilt(Engine::Node* sprite);
/// Swells the sprite `count` times, a second each.
void showHintZoom(Engine::Node* sprite, int count);

// Each answers the bobbing sprite that it added: null for a null node, or when the image cannot be loaded.

Engine::Sprite* addHandHintToClickArea(Engine::Node* node);
Engine::Sprite* addLockAndKeyToNode(Engine::Node* node);

/// Marks a point with a dot, above all else in the layer.
void locatePosition(Engine::Node* layer, Engine::Vec2 point);

}  // namespace ZanuApp::Common::Utilities
