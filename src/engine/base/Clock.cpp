/*
 * Gives the steady clock's time until the first step by hand, and from then on a stored time that
 * only further steps move.
 */
#include "engine/base/Clock.h"

#include <optional>

namespace Engine::Clock {
namespace {

std::optional<TimePoint> stoppedAt;

}  // namespace

TimePoint now() {
    return stoppedAt ? *stoppedAt : std::chrono::steady_clock::now();
}

void advanceByHand(Duration time) {
    stoppedAt = now() + time;
}

}  // namespace Engine::Clock
