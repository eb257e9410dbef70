/*
 * Collects calls from any thread in a list behind a mutex, which `runPosted` empties.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/base/Immortal.h"

namespace Engine::MainThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

Queue& queue() {
    static Immortal<Queue> instance;
    return *instance;
}

}  // namespace

void post(std::function<void()> call) {
    const std::lock_guard lock(queue().mutex);
    queue().calls.push_back(std::move(call));
}

void runPosted() {
    std::vector<std::function<void()>> calls;
    {
        // Taking the list and unlocking before the calls run lets a call post another, which then
        // waits for the next `runPosted`.
        const std::lock_guard lock(queue().mutex);
        calls.swap(queue().calls);
    }
    for (const auto& call : calls) {
        call();
    }
}

}  // namespace Engine::MainThread
