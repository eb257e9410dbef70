// The native half of the Java class EngineActivity: where the library starts.

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/AppInitHook.h"
#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/Host.h"
#include "engine/host/Jni.h"
#include "engine/host/LaunchSettings.h"
#include "engine/host/Window.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

// Copies the variable's value out. One that is set but empty passes and gives "", which is how a
// start without an address gets through.
std::string setting(const char* name) {
    const char* value = std::getenv(name);
    if (!value) {
        throw std::runtime_error("start the app with its launcher");
    }
    return value;
}

/// The launcher holds these back, so that one sent during start-up waits for the handlers that come with the window.
void admitQuitSignals() {
    // A signal that has been pending on this thread is delivered as soon as it is unblocked, so
    // the call has to come after the window is made.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

void run(JNIEnv* env) {
    Files::setAssetRoot(setting(LaunchSettings::kAssetRoot));
    // The hook runs only if the writable directory was accepted. When either fails, the folders
    // made so far are removed before the throw, so a refused start leaves none of them behind.
    if (const std::string folder = setting(LaunchSettings::kDataFolder);
        !Files::setWritableDirectory(folder) || !engineAppInit(env)) {
        Files::removeFoldersMadeForWriting();
        throw std::runtime_error("cannot keep data in " + folder);
    }

    // Text that is not a number makes `std::stof` throw, and that ends up in the log through
    // `nativeRun` like the other start-up errors.
    Window window(setting(LaunchSettings::kTitle),
                  {std::stof(setting(LaunchSettings::kWidth)), std::stof(setting(LaunchSettings::kHeight))});
    admitQuitSignals();
    // Made after the window, and so destroyed before it: the scene goes while the GL context still
    // exists. It takes the size that the window really got.
    Host host(window.size());
    if (!host.launch(setting(LaunchSettings::kAddress))) {
        throw std::runtime_error("the app could not start");
    }
    FrameLoop(window, host).run();
}

}  // namespace
}  // namespace Engine

extern "C" JNIEXPORT void JNICALL Java_com_tivorandix_engine_EngineActivity_nativeInstall(JNIEnv* env,
                                                                                          jclass activity) {
    Engine::Jni::install(env, activity);
}

extern "C" JNIEXPORT jint JNICALL Java_com_tivorandix_engine_EngineActivity_nativeRun(JNIEnv* env,
                                                                                      jclass /*activity*/) {
    // A C++ exception must not unwind into Java's frames, so a failure is logged here and becomes
    // the exit code that Java receives.
    try {
        Engine::run(env);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::log("Error: %s", error.what());
        return EXIT_FAILURE;
    }
}
