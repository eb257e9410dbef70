/*
 * Hands out the one shared configuration, which is built on the first call.
 */
#include "core/configuration/Configuration.h"

#include "engine/base/Immortal.h"

namespace ZanuApp::Common {

Configuration* Configuration::getInstance() {
    static Engine::Immortal<Configuration> configuration;
    return configuration.get();
}

}  // namespace ZanuApp::Common
