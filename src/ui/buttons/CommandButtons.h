#pragma once

#include "core/util/Utilities.h"
#include "ui/buttons/CUIButton.h"

/// Ready-made buttons for the commands that many pages offer.
namespace ZanuApp::Common::Utilities {

// Each is a layer of its content's size, with that content centred on the layer's origin.

Engine::Layer* createRateUsButton();
Engine::Layer* createStickerButton();
Engine::Layer* createParentsControlButton();
Engine::Layer* createQuitButton();
Engine::Layer* createMusicButton();
/// Only a picture.
Engine::Layer* createLogoButton();

// Bare toggles, which start pressed while their switch is off.

Controls::CUIButton* createMusicButtonCore();
Controls::CUIButton* createSoundButtonCore();

/// An empty node.
Engine::Node* createSettingMenu(Engine::Node* ignored);

}  // namespace ZanuApp::Common::Utilities
