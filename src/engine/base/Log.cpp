/*
 * Formats a line, then prints it and passes it to the observer under one mutex, so lines from
 * different threads do not mix.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/base/Immortal.h"

namespace Engine {
namespace {

constexpr std::size_t kLongestLine = 4096;

struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> observer;
};

LogState& state() {
    static Immortal<LogState> instance;
    return *instance;
}

}  // namespace

void log(const char* format, ...) {
    char buffer[kLongestLine] = "";
    va_list arguments;
    va_start(arguments, format);
    // A longer line is cut to 4095 characters.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    std::string line = buffer;
    if (line.ends_with('\n')) {
        line.pop_back();
    }
    const std::lock_guard lock(state().mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
    // The observer runs with the mutex held, so it must not call `log` or `observeLog` itself.
    if (state().observer) {
        state().observer(line);
    }
}

void observeLog(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(state().mutex);
    state().observer = std::move(observer);
}

}  // namespace Engine
