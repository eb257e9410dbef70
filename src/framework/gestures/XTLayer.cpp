/*
 * Sorts each touch by its travel and duration. The start point and time are noted when it begins;
 * on release a swipe is tried first, then a long tap, and whatever is left is counted as a tap. A
 * timer later turns that count into a single or a double tap. `moved_` links the phases: a new
 * touch clears it, a move or a cancel sets it, and the timer reads it.
 */
#include "framework/gestures/XTLayer.h"

#include <cmath>

#include "core/util/Numbers.h"
#include "core/util/Screen.h"
#include "engine/actions/Actions.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Event;
using Engine::Touches;
using Engine::Vec2;

constexpr float kMinimumSwipePercent = 30;  // of the window, along the swipe
constexpr float kMaximumSwipeMilliseconds = 500;
constexpr float kLongTapMilliseconds = 2000;
constexpr float kTapDelaySeconds = 0.25F;
constexpr float kJitter = 5;  // points between two reports of a finger that means to stand still

constexpr float kScaleSeconds = 0.1F;
constexpr float kPressedScale = 0.995F;
constexpr float kDeepPressedScale = 0.97F;
constexpr float kDeepPressedWidth = 190;

constexpr const char* kTapTimer = "XTLayer::tapHandler";

}  // namespace

XTLayer::XTLayer() {
    // A virtual call in a constructor stays within this class, so an override in a subclass is not
    // reached from here.
    XTLayer::registerTouchHandlers();
}

void XTLayer::registerTouchHandlers() {
    setTouchEnabled(true);
}

void XTLayer::onTouchesBegan(const Touches& touches, Event& event) {
    if (touches.empty()) {
        return;
    }
    moved_ = false;
    startTime_ = millisecondNow();
    startPoint_ = convertToNodeSpace(touches.front().location);
    scaleIfInside(touches.front(), boundingBox().size.width == kDeepPressedWidth ? kDeepPressedScale : kPressedScale);
    xtTouchesBegan(startPoint_);
    xtTouchesBegan(touches, event);
}

void XTLayer::onTouchesMoved(const Touches& touches, Event& event) {
    const Vec2 step = touches.empty() ? Vec2{} : touches.front().delta();
    // An empty list counts as a zero step and leaves here too, which keeps `front()` below valid.
    if (std::abs(step.x) <= kJitter && std::abs(step.y) <= kJitter) {
        return;
    }
    moved_ = true;
    scaleIfInside(touches.front(), 1);
    xtTouchesMoved(convertToNodeSpace(touches.front().location));
    xtTouchesMoved(touches, event);
}

void XTLayer::onTouchesEnded(const Touches& touches, Event& event) {
    if (touches.empty()) {
        return;
    }
    const auto elapsed = static_cast<float>(millisecondNow() - startTime_);
    endPoint_ = convertToNodeSpace(touches.front().location);
    lastTravel_ = startPoint_.distanceTo(endPoint_);
    scaleIfInside(touches.front(), 1);
    if (!reportSwipe(endPoint_ - startPoint_, elapsed)) {
        if (elapsed >= kLongTapMilliseconds) {
            xtLongTapGesture(endPoint_);
        } else {
            // A drag too slow for a swipe, say of 800 milliseconds, is counted as well. If it is
            // the only one, `tapHandler` drops it because `moved_` is set.
            countTap();
        }
    }
    xtTouchesEnded(endPoint_);
    xtTouchesEnded(touches, event);
}

void XTLayer::onTouchesCancelled(const Touches& /*touches*/, Event& /*event*/) {
    // Also drops a first tap that is still waiting for its timer.
    moved_ = true;
    // Only a touch that began inside has shrunk the layer, so only then is there a scale to
    // restore.
    if (localBox().contains(startPoint_)) {
        runAction(Engine::Actions::scaleTo(kScaleSeconds, 1));
    }
}

std::int64_t XTLayer::millisecondNow() {
    return Common::Utilities::getTicks();
}

void XTLayer::tapHandler(float /*interval*/) {
    unschedule(kTapTimer);
    // The count is cleared before a hook runs, so the next release starts a new timer.
    if (std::exchange(tapCount_, 0) > 1) {
        xtDoubleTapGesture(endPoint_);
    } else if (!moved_) {
        xtTapGesture(endPoint_);
    }
}

void XTLayer::scaleIfInside(const Engine::Touch& touch, float scale) {
    // `boundingBox` is in the parent's space, so the touch is converted to that and not to the
    // layer's own.
    if (boundingBox().contains(parent() ? parent()->convertToNodeSpace(touch.location) : touch.location)) {
        runAction(Engine::Actions::scaleTo(kScaleSeconds, scale));
    }
}

bool XTLayer::reportSwipe(Vec2 travel, float milliseconds) {
    const float across = std::abs(travel.x);
    const float upright = std::abs(travel.y);
    const bool horizontal = across > upright;
    const float distance = horizontal ? across : upright;
    const Engine::Size window = Common::Utilities::getWinSize();
    // In a window 1000 wide, a sideways swipe must cover more than 300 points.
    const bool farEnough = distance * 100 > kMinimumSwipePercent * (horizontal ? window.width : window.height);
    // Equal travel on both axes has no main direction, and that includes a finger that never
    // moved.
    if (across == upright || !farEnough || milliseconds >= kMaximumSwipeMilliseconds) {
        return false;
    }
    using enum XTTouchDirection;
    xtSwipeGesture(horizontal ? (travel.x > 0 ? Right : Left) : (travel.y > 0 ? Up : Down), distance,
                   distance / milliseconds);
    return true;
}

void XTLayer::countTap() {
    // Only the first release starts the timer. Later ones just raise the count, so the wait runs
    // from the first.
    if (tapCount_++ == 0) {
        schedule(kTapTimer, kTapDelaySeconds, std::bind_front(&XTLayer::tapHandler, this));
    }
}

}  // namespace ZanuApp::Controls
