#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Builds a tree of panels, images, texts and buttons from a JSON file; see docs/layout-files.md.
namespace Engine::LayoutFile {

/// The root, or null when the file is missing or damaged. Any other node that cannot be made is left out with all
/// below it. Each failure gives one log line.
Node* load(const std::string& file);

}  // namespace Engine::LayoutFile
