#pragma once

#include <string>
#include <vector>

#include "core/catalogue/RealWorldObjectSchema.h"
#include "core/util/Utilities.h"
#include "engine/render/Sprite.h"

/// Sprites and frame animations made from image files and from the catalogue's objects.
namespace ZanuApp::Common::Utilities {

// An action for a sprite to run. With `restore` it ends on what the sprite showed before. Frames whose image cannot be
// loaded are left out.

Engine::ActionPtr createAnimateFromFrameList(const Schema::RealWorldObjectList& objects, float delayPerFrame, int loops,
                                             bool restore);
Engine::ActionPtr createAnimateFromFrameList(const std::vector<std::string>& images, Engine::Size frameSize,
                                             float delayPerFrame, int loops, bool restore);

/// The object's image at the node's position, for the caller to add. Null without such an object or image.
Engine::Sprite* overlapImage(const Engine::Node* node, const std::string& objectId);

/// In points; empty when the image cannot be loaded. Measuring makes no texture.
Engine::Size getSpriteDimensions(const std::string& image);

/// The nodes that a layout file describes, which fade with their root. Null when it gives none.
Engine::Node* getWidgetsFromJson(const std::string& file);

}  // namespace ZanuApp::Common::Utilities

namespace ZanuApp::Common::DomUtils {

/// Spells the text with the images of the objects "<prefix>_<character>". A character without one is skipped.
Engine::Sprite* textToSprite(const std::string& text, const std::string& prefix);

/// Copies a tree of sprites: their whole textures, sizes, positions, anchors and opacities, and nothing else. Children
/// that are no sprites are left out.
Engine::Sprite* duplicateSprite(const Engine::Sprite* sprite);

}  // namespace ZanuApp::Common::DomUtils
