#include "engine/host/Host.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's allocator stands in for the system's, and holds what is freed for a while to catch late uses
extern "C" void __sanitizer_purge_allocator();  // NOLINT(bugprone-reserved-identifier): the sanitizer's own name
#endif

#include "engine/audio/AudioEngine.h"
#include "engine/host/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

namespace Engine {
namespace {

constexpr float kLongestStepSeconds = 0.1F;  // after a stall, animations go on from where they were

/// Left to itself the allocator hands each picture's buffer back to the system, and mapping fresh pages for the next
/// one takes longer than decoding it: a bucket tap takes half as long again. So a page reuses what it freed, and gives
/// it all back when it goes.
void keepFreedMemoryForReuse() {
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

/// Freed blocks inside the heap, which the allocator would keep for good. It takes under a millisecond.
void returnFreedMemory() {
    malloc_trim(0);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_purge_allocator();
#endif
}

}  // namespace

Host::Host(Size screenPixels) : lastFrame_(Clock::now()) {
    keepFreedMemoryForReuse();
    View::get().setFrameSize(screenPixels);
}

Host::~Host() {
    Stage::get().clear();
    AudioEngine::get().close();
}

bool Host::launch(const std::string& address) {
    Application* application = Application::current();
    if (!application || !application->onLaunchFinished()) {
        return false;
    }
    if (!address.empty()) {
        application->onOpenAddress(address);
    }
    lastFrame_ = Clock::now();
    return true;
}

bool Host::runFrame(Drawing drawing) {
    Stage& stage = Stage::get();
    const Clock::TimePoint now = Clock::now();
    const std::chrono::duration<float> step = now - std::exchange(lastFrame_, now);
    if (!stage.isAnimating()) {
        return false;
    }
    if (std::exchange(sceneHasChanged_, false)) {
        // A frame late, once the new page has shown and holds what it needs.
        returnFreedMemory();
    }

    const Weak<Scene> sceneBefore = stage.runningScene();
    stage.update(std::min(step.count(), kLongestStepSeconds));
    const bool drawn = Renderer::get().drawFrame(drawing == Drawing::CanvasesOnly ? nullptr : stage.runningScene(),
                                                 drawing == Drawing::Always);
    ReleasePool::drain();

    if (stage.runningScene() != sceneBefore.get()) {
        lastFrame_ = Clock::now();  // the time that a scene took to load is no part of its own
        sceneHasChanged_ = true;
    }
    return drawn;
}

void Host::enterBackground() {
    if (std::exchange(inBackground_, true)) {
        return;
    }
    EventDispatcher::get().cancelAllTouches();
    if (Application* application = Application::current()) {
        application->onEnterBackground();
    }
    returnFreedMemory();  // an app in the background is the first that the system ends for want of memory
}

void Host::enterForeground() {
    if (!std::exchange(inBackground_, false)) {
        return;
    }
    if (Application* application = Application::current()) {
        application->onEnterForeground();
    }
    lastFrame_ = Clock::now();
}

}  // namespace Engine
