#pragma once

#include <cstdint>
#include <string>

#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"

/// Flat rectangles, backgrounds and frames. Colours are "RRGGBB". Mind that the height comes before the width.
namespace ZanuApp::Common::DomUtils {

Engine::Sprite* createRectangle(float height, float width, const std::string& color, std::uint8_t opacity);
Engine::Sprite* createLine(Engine::Size size, Engine::Color3 color);

/// The image at its own size, in 16-bit colour without alpha, centred on the area. Null when it cannot be loaded.
Engine::Sprite* createBackgroundNode(Engine::Vec2 origin, float height, float width, const std::string& image);
/// Two bands that fill the area.
Engine::Node* createBackgroundNode(Engine::Vec2 origin, float height, float width, const std::string& upperColor,
                                   const std::string& lowerColor);

/// Adds a frame around the node's box, and answers it.
Engine::DrawNode* wrapNodeWithRectangle(Engine::Node* node, const std::string& color, std::uint8_t opacity,
                                        float padding = 3, float borderWidth = 0.5F);
/// Removes one frame from anywhere below the node. False when there is none.
bool unWrapNodeRectangle(Engine::Node* node);

}  // namespace ZanuApp::Common::DomUtils
