#pragma once

#include <string>

#include "ui/buttons/TouchableSprite.h"
#include "ui/div.h"

/// What the builders of tiles and clusters put them together from.
namespace ZanuApp::Common::TileParts {

inline constexpr Engine::Color3 kTileGrey{231, 230, 227};
inline constexpr Engine::Color3 kTitleBlue{0, 72, 109};

// The selectors of the sprites that a tap animates

inline constexpr const char* kCircleSelector = "topFrameSprite";
inline constexpr const char* kPictureSelector = "tileObj";

// What a tap does

Controls::ClickCallback opens(const std::string& address);
Controls::ClickCallback plays(const std::string& soundId);

// What takes a tap. All let the touch through, so that the panorama can be dragged by them.

Controls::TouchableSprite* tappable(Engine::Size size, Controls::ClickCallback onTap);
/// Null for null content.
Controls::TouchableSprite* tappableAround(Engine::Node* content, Controls::ClickCallback onTap);
/// Null when the image cannot be loaded.
Controls::TouchableSprite* tappableImage(const std::string& image, Controls::ClickCallback onTap);

Controls::div* coloredBox(Engine::Size size, Engine::Color3 color);

}  // namespace ZanuApp::Common::TileParts
