#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Small animations that a page's data can ask for by name. The trigger says how often the cycle runs: "onclick" and
/// "once" run it once, "loop" without end, and any other text `count` times.
namespace ZanuApp::Common::Animations {

inline constexpr const char* vibrateAnimation = "vibrate_animation";
inline constexpr const char* oscillateAnimation = "oscilate_animation";  // as the data spells it
inline constexpr const char* rotateAnimation = "rotate_animation";
inline constexpr const char* hopAnimation = "hop_animation";
inline constexpr const char* boxAnimation = "box_animation";
inline constexpr const char* pulseAnimation = "pulse_animation";
inline constexpr const char* swingAnimation = "swing_animation";
inline constexpr const char* floatAnimation = "float_animation";

/// An unknown name runs nothing.
void createAnimation(Engine::Node* node, const std::string& name, const std::string& trigger, int count);

void vibrateAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
void oscillateAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
void rotateAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
void hopAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
void boxAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
void pulseAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
void swingAnimationFunc(Engine::Node* node, const std::string& trigger, int count);
/// The name is reserved, and leaves the node still.
void floatAnimationFunc(Engine::Node* node, const std::string& trigger, int count);

}  // namespace ZanuApp::Common::Animations
