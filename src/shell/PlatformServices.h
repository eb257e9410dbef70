#pragma once

#include <string>

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Services {

/// What is known about the page on screen.
struct PlatformServices {
    static PlatformServices* getInstance() {
        static Engine::Immortal<PlatformServices> services;
        return services.get();
    }

    // Written by the navigator
    std::string currentUri;
    bool navigated = false;

    // Written by the page framework
    Engine::Weak<Engine::Node> rootNode;
    /// Prefixes the keys under which the page's lists keep their scroll positions.
    std::string pageId;
};

}  // namespace ZanuApp::Services
