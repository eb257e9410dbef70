/*
 * Keeps weak references to tasks and advances them once a frame. Dropping the last owner's pointer
 * therefore ends a task, and its entry goes at the start of the next frame.
 */
#include "engine/actions/Scheduler.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

namespace Engine {

Scheduler& Scheduler::get() {
    static Immortal<Scheduler> scheduler;
    return *scheduler;
}

std::shared_ptr<Task> Scheduler::add(Node& node, ActionPtr action, std::function<void()> onFinished) {
    auto task = std::make_shared<Task>(Task{node, std::move(action), std::move(onFinished)});
    tasks_.push_back(task);
    return task;
}

void Scheduler::advance(float seconds) {
    std::erase_if(tasks_, [](const auto& task) { return task.expired(); });
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add tasks, and those wait for the next frame
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        const auto task = tasks_[index].lock();
        // A task whose node is not running stays listed and goes on later.
        if (!task || task->stopped || !task->node.isRunning()) {
            continue;
        }
        // The action may remove its own node, so the node and the task are held until this turn is
        // over.
        const Ptr<Node> held = &task->node;
        if (task->action->advance({task->node, task->stopped}, seconds)) {
            // Marked before the callback, which thus already sees the task as ended. `onFinished`
            // must not be empty, as calling it would throw.
            task->stopped = true;
            task->onFinished();
        }
    }
}

}  // namespace Engine
