/*
 * Alternates between handling events until the next frame is due and running one frame on the
 * host, which is presented if it drew anything. Key, mouse and finger events end in the
 * `EventDispatcher`, window events in the host. Mouse and fingers meet in `touch`, which turns
 * each pointer into a small id, its place in `fingers_`. `needsRepaint_` carries a window change
 * over to the next frame that is drawn. Events are handled once before the first frame, so a quit
 * that already waits ends the loop without one.
 */
#include "engine/host/FrameLoop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

namespace Engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The longest sleep while nothing animates, and so about the longest that a signal goes unnoticed
// then.
constexpr milliseconds kStoppedInterval{250};  // SDL only notices a signal when it next looks for events
constexpr milliseconds kPollInterval{4};

// Read afresh after each frame, because the frame itself may have started or stopped animation or
// changed the pace. Rounding up keeps the interval from falling short of what the stage asked for.
steady_clock::duration frameInterval() {
    const Stage& stage = Stage::get();
    return stage.isAnimating()
               ? std::chrono::ceil<steady_clock::duration>(std::chrono::duration<float>(stage.frameInterval()))
               : kStoppedInterval;
}

}  // namespace

void FrameLoop::run() {
    steady_clock::time_point due = steady_clock::now();
    for (handleEventsUntil(due); !Stage::get().isQuitting(); handleEventsUntil(due)) {
        // The flag is cleared only after a frame was drawn, so a repaint asked for while animation
        // is stopped is kept until it resumes.
        if (host_.runFrame(needsRepaint_ ? Host::Drawing::Always : Host::Drawing::IfChanged)) {
            window_.present();
            needsRepaint_ = false;
        }
        // A late frame is not made up for, and one that came early after a stop sets a new beat.
        const steady_clock::time_point now = steady_clock::now();
        // With an interval of 16 ms and a frame due at 100: finished at 103, the next is due at
        // 116, so the beat holds. Finished at 120, it is due at 120, at once, and the lost time is
        // dropped. If a touch ended a stop at 40, ahead of a due time of 250, the next is due at
        // 56.
        due = std::max(std::min(due, now) + frameInterval(), now);
    }
}

void FrameLoop::handleEventsUntil(steady_clock::time_point deadline) {
    const Stage& stage = Stage::get();
    const bool wasAnimating = stage.isAnimating();
    SDL_Event event;
    // A change of animation state ends the wait early, since `deadline` was worked out for the
    // other state. A tap that starts an animation thus gets its frame at once, not after the rest
    // of 250 ms.
    while (!stage.isQuitting() && stage.isAnimating() == wasAnimating) {
        // Rounded up, so 0.3 ms left waits 1 ms. Rounded down it would be zero, and the frame
        // would start before it is due.
        const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= milliseconds::zero()) {
            // Takes everything that has queued up. It runs even when the deadline had passed on
            // entry, so input still gets through when every frame is late.
            while (SDL_PollEvent(&event)) {
                handle(event);
            }
            return;
        }
        if (waitForEvent(event, left)) {
            handle(event);
        }
    }
}

bool FrameLoop::waitForEvent(SDL_Event& event, milliseconds longest) const {
    if (window_.canSleepOnEvents()) {
        return SDL_WaitEventTimeout(&event, static_cast<int>(longest.count()));
    }
    if (SDL_PollEvent(&event)) {
        return true;
    }
    // Short naps stand in for a real sleep: with 10 ms left the caller comes round about three
    // times, for 4, 4 and 2 ms, and looks for events each time.
    std::this_thread::sleep_for(std::min(longest, kPollInterval));
    return false;
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Stage::get().quit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                            event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held; `touch` drops the motion of a mouse that is
            // not down.
            handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
            handleFinger(TouchPhase::Began, event);
            break;
        case SDL_FINGERMOTION:
            handleFinger(TouchPhase::Moved, event);
            break;
        case SDL_FINGERUP:
            handleFinger(TouchPhase::Ended, event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; the dispatcher hears of the first press and the
            // release.
            if (!event.key.repeat) {
                const SDL_Keycode code = event.key.keysym.sym;
                const Key key = code == SDLK_ESCAPE || code == SDLK_AC_BACK ? Key::Back : Key::Other;
                EventDispatcher::get().dispatchKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        default:
            break;
    }
}

void FrameLoop::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The host cancels all touches when it enters the background. With the list emptied,
            // later motion or release of those pointers matches nothing and is dropped, and the
            // app sees no second end.
            fingers_.clear();
            host_.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            host_.enterForeground();
            needsRepaint_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            needsRepaint_ = true;
            break;
        default:
            break;
    }
}

void FrameLoop::handleMouse(TouchPhase phase, int x, int y) {
    touch(phase, kMouse, {static_cast<float>(x), static_cast<float>(y)});
}

void FrameLoop::handleFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const Size size = window_.size();
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 640 wide is pixel
    // 320.
    touch(phase, {finger.touchId, finger.fingerId}, {finger.x * size.width, finger.y * size.height});
}

void FrameLoop::touch(TouchPhase phase, Pointer pointer, Vec2 pixel) {
    auto finger = std::ranges::find(fingers_, pointer);
    if (finger == fingers_.end()) {
        // A pointer that is not down can only begin. This drops hovering and the tail of cancelled
        // touches, and no touch begins in the background.
        if (phase != TouchPhase::Began || host_.isInBackground()) {
            return;
        }
        // Places are reused, not erased, since erasing would shift the ids of fingers still down.
        // With two down as 0 and 1, lifting the first leaves the second as 1, and the next to land
        // becomes 0.
        finger = std::ranges::find(fingers_, kLifted);
        if (finger == fingers_.end()) {
            finger = fingers_.emplace(finger);
        }
    }
    *finger = phase == TouchPhase::Ended ? kLifted : pointer;

    // In a window that was forced to another size, the picture stays in the bottom left corner.
    const View& view = View::get();
    // If the view is 960 high and the window 900, the top 60 rows are cut off, so a click at y 0
    // belongs to row 60 of the picture.
    pixel.y += view.frameSize().height - window_.size().height;
    EventDispatcher::get().dispatchTouch(phase, static_cast<int>(finger - fingers_.begin()), view.pointAtPixel(pixel));
}

}  // namespace Engine
