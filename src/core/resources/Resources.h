#pragma once

#include <memory>
#include <string>

#include "core/util/Utilities.h"

namespace tinyxml2 {
class XMLDocument;
}

/// Where resources are found, on the server and among the assets.
namespace ZanuApp::Common::Utilities {

/// This version's folder on the resource server. Both are empty when the build names no server.
std::string getServerResourceDirPath();
std::string getServerResPathFromLocalResPath(const std::string& localPath);

std::string getFacebookImageUri(const std::string& userId, int width, int height);

/// Parses the first file, or the second if that fails. Never null: when both fail the document holds the error.
std::unique_ptr<tinyxml2::XMLDocument> loadResPath(const std::string& path, const std::string& fallbackPath);

/// The text of "vx-resource-<string id>". Anything else comes back as it is.
std::string getLocalizedStringFromIdentifier(const std::string& identifier);

}  // namespace ZanuApp::Common::Utilities
