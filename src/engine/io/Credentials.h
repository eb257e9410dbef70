#pragma once

#include <string>

/// The place for secrets. They never reach a file or the log: the desktop keeps them in memory, for this run only.
namespace Engine::Credentials {

void set(const std::string& name, const std::string& secret);

/// Empty when there is none.
std::string get(const std::string& name);

}  // namespace Engine::Credentials
