#pragma once

#include <string>

/// The sounds that controls answer a finger with.
namespace ZanuApp::Controls::TapSounds {

/// A control with a sound file of its own plays that instead.
void playPush(const std::string& ownFile = "");
void playPressed();
void playRelease();

}  // namespace ZanuApp::Controls::TapSounds
