#pragma once

#include "engine/scene/Node.h"

/// How near two things are. Nodes are measured by their bounding boxes, each in its own parent's space.
namespace ZanuApp::Common::DomUtils {

// An overlap is negative for rectangles that are apart, and 0 where one is empty or a node is null.

/// The shared area, in percent of the mean of the two areas.
float rectOverlapPercentage(const Engine::Rect& a, const Engine::Rect& b);
float spriteOverlapPercentage(const Engine::Node* a, const Engine::Node* b);
/// The shared area, in percent of the area of `a`.
float rectSrcOverlapPercentage(const Engine::Rect& a, const Engine::Rect& b);
float spriteSrcOverlapPercentage(const Engine::Node* a, const Engine::Node* b);

inline constexpr float kFarthestDistance = 2147483648.0F;

/// The shortest way from a corner or the centre of one box to a corner or the centre of the other. A null node is
/// `kFarthestDistance` away.
float distance(const Engine::Node* a, const Engine::Node* b);

}  // namespace ZanuApp::Common::DomUtils
