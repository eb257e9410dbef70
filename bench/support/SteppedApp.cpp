/*
 * Runs the app inside the benchmark's process on a clock that moves only with each frame.
 * Construction opens a window on a private display, points the app at its assets and a temporary
 * data folder, launches it and lets the first page settle. Page changes go through the navigator
 * and then settle too, while touches are only dispatched and leave the frames to the caller.
 */
#include "support/SteppedApp.h"

#include <cstdlib>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "engine/host/AppInitHook.h"
#include "engine/host/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "shell/Navigator.h"
#include "support/Monitor.h"

namespace {

using Engine::TouchPhase;
namespace Navigator = ZanuApp::Services::Navigator;

constexpr std::chrono::nanoseconds kFrameTime{16'666'667};
constexpr int kSettlingFrames = 30;

Engine::Window openWindow() {
    // The display's name must be in the environment before the window opens. As a static, the
    // monitor outlives this call.
    static const Monitor monitor;  // one of its own, or this window would be taken for a launched app's
    setenv("DISPLAY", monitor.name().c_str(), 1);
    return {"Bench", kWindowPixels};
}

}  // namespace

SteppedApp& SteppedApp::get() {
    static SteppedApp app;
    return app;
}

SteppedApp::SteppedApp() : window_(openWindow()), host_(kWindowPixels) {
    Engine::Clock::advanceByHand({});
    Engine::Files::setAssetRoot(buildFolder() / "assets");
    // A refused folder skips the app's initialisation, and both failures end in the same
    // exception.
    if (!Engine::Files::setWritableDirectory(dataFolder()) || !engineAppInit(nullptr)) {
        throw std::runtime_error("there is no folder for the app's data");
    }
    if (!host_.launch("")) {
        throw std::runtime_error("the app could not start");
    }
    settle();
}

void SteppedApp::goHome() {
    Navigator::navigateToHome();
    settle();
}

void SteppedApp::open(const std::string& address) {
    Navigator::navigateToUri(address);
    settle();
}

void SteppedApp::touch(TouchPhase phase, Engine::Vec2 place) {
    Engine::EventDispatcher::get().dispatchTouch(phase, 0, place);
}

void SteppedApp::tap(Engine::Vec2 place) {
    touch(TouchPhase::Began, place);
    // No frame runs between the two phases, so the next `runFrame` is the first to follow both.
    touch(TouchPhase::Ended, place);
}

bool SteppedApp::runFrame(Engine::Host::Drawing drawing) {
    // The clock moves first, so that the frame sees its new time.
    Engine::Clock::advanceByHand(kFrameTime);
    const bool drawn = host_.runFrame(drawing);
    glFinish();
    return drawn;
}

void SteppedApp::settle() {
    // At least 30 frames run, about half a second of app time, since a page that has not yet begun
    // to load would pass the second test at once. If loading ends during the 45th frame, that
    // frame is the last.
    for (int frame = 0; frame < kSettlingFrames || Engine::TextureCache::get().isLoadingInBackground(); ++frame) {
        runFrame();
    }
}
