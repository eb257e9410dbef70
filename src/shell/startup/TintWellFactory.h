#pragma once

#include <string>

namespace Engine {
class Node;
}

/// The app's pages by name.
namespace ZanuApp::Common::TintWellFactory {

void registerWithBigFactory();

/// Null for a name that has no page in this app.
Engine::Node* createNode(const std::string& name, const std::string& uri);

}  // namespace ZanuApp::Common::TintWellFactory
