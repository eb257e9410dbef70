#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/schema/PageSchemas.h"

/// What the templates are put together from.
namespace ZanuApp::Controls::TemplateParts {

inline constexpr Engine::Color3 kLightGrey{0xF2, 0xF2, 0xF2};
inline constexpr Engine::Color3 kDarkBlue{0x00, 0x33, 0x66};

/// Gives the node its `UINodeData`.
void attach(Engine::Node* node, const Schema::Item& item);
/// A `UIElement` that acts for the item, with the style class and its size.
Engine::Node* tile(const Schema::Item& item, const char* styleClass);

/// Never null: without a font it is an empty node.
Engine::Node* label(const std::string& text, float fontSize, Engine::Color3 color = Engine::kBlack);
std::string upperCased(std::string text);
/// The text of a string id, in capitals.
std::string heading(const std::string& stringId);

// These are null when the file cannot be loaded.

Engine::Node* picture(const std::string& file);
Engine::Node* pictureOfHeight(const std::string& file, float height);
Engine::Node* pictureWithin(const std::string& file, Engine::Size room);

// These add a child by its bottom left corner or by its centre, and ignore a null one.

void addAt(Engine::Node* parent, Engine::Node* child, Engine::Vec2 corner = {}, int zOrder = 0);
void addAround(Engine::Node* parent, Engine::Node* child, Engine::Vec2 centre, int zOrder = 0);

}  // namespace ZanuApp::Controls::TemplateParts
