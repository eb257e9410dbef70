// The launcher reads the command line and becomes the Java VM, which loads the library that lies beside it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/host/LaunchSettings.h"
#include "launcher/Options.h"

namespace {

namespace fs = std::filesystem;

void handOver(const Launcher::Options& options, const fs::path& home) {
    namespace Settings = Engine::LaunchSettings;
    setenv(Settings::kTitle, "MeloDrift", 1);
    setenv(Settings::kWidth, std::to_string(options.width).c_str(), 1);
    setenv(Settings::kHeight, std::to_string(options.height).c_str(), 1);
    setenv(Settings::kAssetRoot, (home / "assets").c_str(), 1);
    setenv(Settings::kDataFolder, options.dataFolder.c_str(), 1);
    setenv(Settings::kAddress, options.address.c_str(), 1);
    // Or the desktop would take the window for "java".
    setenv("SDL_VIDEO_X11_WMCLASS", "melodrift", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "melodrift", 0);
    // One heap for all threads, so that what the image loader has freed serves the textures.
    setenv("MALLOC_ARENA_MAX", "1", 0);
#ifdef SANITIZER_RUNTIME
    // The runtime must come before all else in the process. The VM frees nothing at exit, and faults on purpose.
    setenv("LD_PRELOAD", SANITIZER_RUNTIME, 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0:handle_segv=0", 0);
#endif
}

/// The engine admits these once it can quit cleanly.
void holdBackQuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
}

[[noreturn]] void becomeJava(const fs::path& home) {
    std::vector<std::string> command{
        JAVA_PROGRAM,
        // The Java part is tiny and seldom runs, so it needs no compiler, no collector threads and little heap.
        "-Xint",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
        "-Xms4m",
        "-Xmx64m",
        "-Xss8m",                             // the engine and the graphics driver run on the main thread's stack
        "-Xrs",                               // leaves the quit signals to the engine
        "-Dmelodrift.home=" + home.string(),  // the folder of the native library, which the Java part loads
        "-cp",
        home / "classes",
        "com.tivorandix.melodrift.MeloDrift",
    };
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    execv(JAVA_PROGRAM, arguments.data());
    throw std::system_error(errno, std::generic_category(), "cannot run " JAVA_PROGRAM);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const auto options = Launcher::Options::parse({arguments + 1, arguments + count});
        if (options.wantsHelp) {
            std::fputs(Launcher::Options::usage(), stdout);
            return EXIT_SUCCESS;
        }
        const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
        handOver(options, home);
        holdBackQuitSignals();
        becomeJava(home);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
