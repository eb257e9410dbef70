#pragma once

#include <functional>

/// The one way for other threads to reach the program's state, all of which belongs to the main thread.
namespace Engine::MainThread {

/// Queues a call for the next frame. Any thread may post; calls run in the order of posting.
void post(std::function<void()> call);

/// Runs what was posted before now.
void runPosted();

}  // namespace Engine::MainThread
