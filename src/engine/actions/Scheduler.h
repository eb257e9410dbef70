#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace Engine {

/// One action or timer on its node, which owns it.
struct Task {
    Node& node;
    ActionPtr action;
    std::function<void()> onFinished;
    std::optional<std::string> timerKey;
    int tag = 0;
    bool stopped = false;
};

/// Advances the tasks of all running nodes, oldest first. The app reaches it through `Node`.
class Scheduler {
public:
    static Scheduler& get();

    /// The task runs for as long as the caller keeps it, from the next frame on.
    std::shared_ptr<Task> add(Node& node, ActionPtr action, std::function<void()> onFinished);

    void advance(float seconds);

private:
    std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace Engine
