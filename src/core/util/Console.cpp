/*
 * Prints log lines and number lists to standard output for a developer.
 */
#include "core/util/Console.h"

#include <cinttypes>
#include <cstdio>

namespace ZanuApp::Common::Utilities {

void Log(const std::string& tag, const std::string& file, const std::string& function, std::int64_t line,
         const std::string& message) {
    // The width of a 64-bit integer in printf differs between platforms, so the macro supplies the
    // matching letters.
    std::printf("%s: %s : %s() :(%" PRId64 "): %s\n", tag.c_str(), file.c_str(), function.c_str(), line,
                message.c_str());
    // Standard output may be buffered; flushing lets the line appear even if the app stops right
    // after it.
    std::fflush(stdout);
}

void printIntegerVectorContents(const std::vector<int>& values) {
    std::printf("Vector Contents: ");
    for (const int value : values) {
        std::printf("%d ", value);
    }
    std::printf("\n");
}

}  // namespace ZanuApp::Common::Utilities
