#pragma once

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/Listeners.h"

union SDL_Event;

namespace Engine {

class Host;
class Window;

/// Runs frames at the stage's pace and sleeps in between, waking to dispatch input the moment that it arrives.
class FrameLoop {
public:
    FrameLoop(Window& window, Host& host) : window_(window), host_(host) {}

    /// Returns once the stage is told to quit, the window is closed, or the process gets SIGTERM or SIGINT.
    void run();

    /// Handles the events that wait, and those that come before `deadline`, or until animation stops or starts.
    void handleEventsUntil(std::chrono::steady_clock::time_point deadline);

private:
    /// A pointing device, and one of its fingers.
    using Pointer = std::pair<std::int64_t, std::int64_t>;
    static constexpr Pointer kMouse{-1, 0};
    static constexpr Pointer kLifted{-1, -1};

    bool waitForEvent(SDL_Event& event, std::chrono::milliseconds longest) const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleMouse(TouchPhase phase, int x, int y);
    void handleFinger(TouchPhase phase, const SDL_Event& event);
    void touch(TouchPhase phase, Pointer pointer, Vec2 pixel);

    Window& window_;
    Host& host_;
    /// The pointers that are down. A place in this list is a finger's id.
    std::vector<Pointer> fingers_;
    bool needsRepaint_ = true;
};

}  // namespace Engine
