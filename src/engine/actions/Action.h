#pragma once

#include <memory>
#include <optional>

namespace Engine {

class Node;

/// Something that a node does over time. `engine/actions/Actions.h` makes the usual ones.
class Action {
public:
    /// What an action is running on. `stopped` turns true when a callback stops it midway.
    struct Run {
        Node& node;
        const bool& stopped;
    };

    virtual ~Action() = default;

    /// Begins, or begins again, from the node's present state.
    virtual void start(Node& node) = 0;

    /// Moves on by `seconds`. Once the action has ended, answers the seconds that it did not need.
    virtual std::optional<float> advance(const Run& run, float seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace Engine
