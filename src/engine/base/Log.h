#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Writes one printf-style line to standard error. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Hands every later line to `observer` too, on the thread that logs it. An empty observer ends that.
void observeLog(std::function<void(const std::string&)> observer);

}  // namespace Engine
