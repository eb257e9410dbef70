#include <cstdio>
#include <cstdlib>
#include <exception>

#include "support/Comparison.h"

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) {
        return EXIT_FAILURE;
    }
    // The real mixer, paced as by a sound card, and X servers of the benchmark's own.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    // The app in this process logs to standard error, which would break up the table.
    if (!std::freopen("/dev/null", "w", stderr)) {
        return EXIT_FAILURE;
    }
    try {
        ComparisonTable table;
        benchmark::RunSpecifiedBenchmarks(&table);
    } catch (const std::exception& error) {
        std::printf("Error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
