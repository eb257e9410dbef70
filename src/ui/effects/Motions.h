#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Decorative motions that go on for hours. Times are seconds, and angles degrees.
namespace ZanuApp::Common::DomUtils {

/// Of the action that `pulseEffect` runs.
inline constexpr int kPulseTag = 1925;

void pendulamEffect(Engine::Node* sprite, float duration = 1.5F, float angle = 2);
void toAndFroEffect(Engine::Node* sprite);
void upDownEffect(Engine::Node* sprite, float duration, int distance);
/// A slow drift away and back.
void boxMotion(Engine::Node* sprite);
void glowEffect(Engine::Node* sprite);
void pulseEffect(Engine::Node* sprite);

/// Scatters drifting images over the bottom and the top of the target. "{0}" in the pattern becomes 1 to 4.
void addMusicNodeAnimation(Engine::Node* target, const std::string& pattern);
void addFireFlyAnimation(Engine::Node* target, const std::string& image);

/// One slow drift along an S-shaped curve and back. `swing` is how far, and which way, the curve first bulges.
Engine::ActionPtr driftAndReturn(Engine::Vec2 swing);

}  // namespace ZanuApp::Common::DomUtils
