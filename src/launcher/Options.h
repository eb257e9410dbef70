#pragma once

#include <span>
#include <string>

namespace Launcher {

/// The command line. Its options stand in for what a device supplies.
struct Options {
    int width = 1366;
    int height = 768;
    std::string dataFolder;
    std::string address;
    bool wantsHelp = false;

    /// Throws `std::runtime_error` with a line for the user.
    static Options parse(std::span<char*> arguments);
    static const char* usage();
};

}  // namespace Launcher
