/*
 * Measures the last moves of a drag and, when the finger lifts, runs a braking motion on a timer
 * of the target. The touch handlers fill `meta_.recentMoves`, `initParameters` turns them into a
 * start speed and a sign, and each tick works out the total distance so far and hands on the
 * difference. A new touch stops the timer and empties the samples. Speeds are in points per
 * millisecond, while the timer reports seconds.
 */
#include "ui/layout/AcceleratedScrollBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/util/Numbers.h"
#include "core/util/Screen.h"

namespace ZanuApp::Controls {
namespace {

constexpr const char* kTickKey = "AcceleratedScrollBehavior::onAcceleratedScrollTick";

constexpr float kMillisecondsPerSecond = 1000;
constexpr float kTopWidthsPerMillisecond = 8 / kMillisecondsPerSecond;
// With a visible width of 1000 points this makes 0.003 points per millisecond squared, and the top
// speed 8 points per millisecond.
constexpr float kBrakingWidthsPerMillisecondSquared = 3 / (kMillisecondsPerSecond * kMillisecondsPerSecond);

constexpr std::size_t kMovesMeasured = 5;
// Less than these says nothing about the finger's speed.
constexpr float kLeastMilliseconds = 5;
constexpr float kLeastPoints = 1;

}  // namespace

AcceleratedScrollMeta::AcceleratedScrollMeta()
    : maximumSpeed(kTopWidthsPerMillisecond * Utilities::getVisibleSize().width),
      acceleration(-kBrakingWidthsPerMillisecondSquared * Utilities::getVisibleSize().width) {}

AcceleratedScrollBehavior* AcceleratedScrollBehavior::create(Engine::Node* target, StepCallback onStep,
                                                             AcceleratedScrollDirection direction) {
    return Engine::makePooled<AcceleratedScrollBehavior>(target, std::move(onStep), direction);
}

AcceleratedScrollBehavior::AcceleratedScrollBehavior(Engine::Node* target, StepCallback onStep,
                                                     AcceleratedScrollDirection direction)
    : target_(target), lastEventTime_(Utilities::getTicks()), direction_(direction), onStep_(std::move(onStep)) {}

AcceleratedScrollBehavior::~AcceleratedScrollBehavior() {
    stopFling();
}

void AcceleratedScrollBehavior::onTouchesBegan(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) {
    lastEventTime_ = Utilities::getTicks();
    stopFling();
    meta_.recentMoves.clear();
}

void AcceleratedScrollBehavior::onTouchesMoved(const Engine::Touches& touches, Engine::Event& /*event*/) {
    if (touches.empty()) {
        return;
    }
    const std::int64_t now = Utilities::getTicks();
    const auto elapsed = static_cast<std::int32_t>(now - std::exchange(lastEventTime_, now));
    meta_.recentMoves.push_back({touches.front().delta(), elapsed});
    if (meta_.recentMoves.size() > kMovesMeasured) {
        meta_.recentMoves.pop_front();
    }
}

void AcceleratedScrollBehavior::onTouchesEnded(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) {
    initParameters();
}

void AcceleratedScrollBehavior::initParameters() {
    if (meta_.recentMoves.empty() || !target_) {
        return;
    }
    stopFling();

    float time = 0;
    float distance = 0;
    for (const auto& move : meta_.recentMoves) {
        time += static_cast<float>(move.time);
        // Moves back and forth cancel out: 20, 30 and -10 points over 80 ms give 40 points, or 0.5
        // points per millisecond.
        distance += direction_ == AcceleratedScrollDirection::Horizontal ? move.delta.x : move.delta.y;
    }
    if (time < kLeastMilliseconds || std::abs(distance) < kLeastPoints) {
        return;
    }

    meta_.sign = distance > 0 ? 1 : -1;
    meta_.startSpeed = std::min(std::abs(distance / time), meta_.maximumSpeed);
    meta_.travelledDistance = 0;
    meta_.elapsedTime = 0;
    // The lambda holds a plain `this`, which is why the destructor has to unschedule it.
    target_->schedule(kTickKey, 0, [this](float seconds) { onAcceleratedScrollTick(seconds); });
}

void AcceleratedScrollBehavior::onAcceleratedScrollTick(float seconds) {
    const float timeToRest = meta_.startSpeed / -meta_.acceleration;
    // Past the point of rest the parabola would turn back, so time is capped there. At 3 points
    // per millisecond and a width of 1000, rest comes after 1000 ms and (3 - 0.0015 * 1000) * 1000
    // = 1500 points.
    const float time = std::min(meta_.elapsedTime + seconds * kMillisecondsPerSecond, timeToRest);
    // Where the curve is flat, rounding could otherwise take a step back.
    const float distance = std::max((meta_.startSpeed + meta_.acceleration / 2 * time) * time, meta_.travelledDistance);
    const float step = distance - std::exchange(meta_.travelledDistance, distance);
    meta_.elapsedTime = time;
    // Stopped before the callback runs, so that a fling started from inside it is not cancelled.
    if (time >= timeToRest) {
        stopFling();
    }
    if (onStep_) {
        // The callback may drop the last other reference to this object, which would destroy
        // `onStep_` while it is still running.
        const Engine::Ptr<AcceleratedScrollBehavior> keepAlive = this;
        onStep_(step * meta_.sign);
    }
}

void AcceleratedScrollBehavior::stopFling() {
    if (target_) {
        target_->unschedule(kTickKey);
    }
}

}  // namespace ZanuApp::Controls
