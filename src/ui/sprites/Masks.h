#pragma once

#include <string>

#include "core/util/Utilities.h"
#include "engine/render/Sprite.h"

/// Sprites made by changing a picture's pixels. Each is null when there is no picture to work on.
namespace ZanuApp::Common::Utilities {

/// A black silhouette of the image, at 40% of its opacity.
Engine::Sprite* createSpriteShadow(const std::string& image);

/// Clears the pixels of `image` itself wherever the mask is fully red, and shows the result. The two lie corner on
/// corner at the top left, and what the mask does not reach stays.
Engine::Sprite* maskedSpriteWithSpriteV2(Engine::Image& image, const Engine::Image& mask);

/// The picture of `mask` with the shape of `sprite` cut out of it, standing where the mask stands. The sprite's
/// position counts from the mask's bottom left corner. The picture is there from the next frame on.
Engine::Sprite* maskedSpriteWithSprite(Engine::Sprite* sprite, Engine::Sprite* mask, float ignoredX = 0,
                                       float ignoredY = 0);

}  // namespace ZanuApp::Common::Utilities
