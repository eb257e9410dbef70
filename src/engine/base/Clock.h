#pragma once

#include <chrono>

/// The engine's clock: the steady clock, unless a test steps it by hand. Everything that tells the time asks here.
namespace Engine::Clock {

using Duration = std::chrono::steady_clock::duration;
using TimePoint = std::chrono::steady_clock::time_point;

TimePoint now();

/// Stops the clock if it still runs, and moves it on by `time`.
void advanceByHand(Duration time);

}  // namespace Engine::Clock
