/*
 * Writes the log line for the list templates, which keeps the engine's log header out of their own
 * header.
 */
#include "core/util/Lists.h"

#include "engine/base/Log.h"

namespace ZanuApp::Common::Utilities {

void logLeftOut(const std::string& where, std::size_t listed, const char* what, std::size_t shown) {
    Engine::log("%s lists %zu %s, and only the first %zu are shown", where.c_str(), listed, what, shown);
}

}  // namespace ZanuApp::Common::Utilities
