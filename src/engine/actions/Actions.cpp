/*
 * Builds the actions from four classes: `Tween` for changes with a duration, `Every` for timers,
 * and `Sequence` and `Spawn` to combine others. An action must be started before it is advanced,
 * and a new start resets its progress, which is what lets rounds reuse it. The seconds that an
 * ended action answers flow on to the next one, so chains do not lose time at frame borders. What
 * a change starts from is read from the node at the start, not when the action is made.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace Engine::Actions {
namespace {

// Twelve frames of 1/60 s must count as 0.2 s, however their sum was rounded.
constexpr double kTimeSlack = 1e-5;
constexpr float kFullTurn = 360;

// Turns elapsed time into shares for a step that `begin_` makes anew at each start.
class Tween : public Action {
public:
    Tween(float duration, std::function<TweenStep(Node&)> begin)
        : duration_(std::max(duration, 0.0F)), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        step_ = begin_(node);
    }

    std::optional<float> advance(const Run& /*run*/, float seconds) override {
        elapsed_ += seconds;
        // A duration of 0 never gets into this branch, so nothing is divided by 0; it ends at its
        // first advance and hands back all the seconds.
        if (elapsed_ + kTimeSlack < duration_) {
            step_(static_cast<float>(elapsed_ / duration_));
            return std::nullopt;
        }
        // The last share is exactly 1, however far the frame overshot, so the change ends on its
        // target.
        step_(1);
        // The slack can end the tween slightly early, which would make the difference negative.
        return static_cast<float>(std::max(elapsed_ - duration_, 0.0));
    }

private:
    double duration_;
    double elapsed_ = 0;
    std::function<TweenStep(Node&)> begin_;
    TweenStep step_;
};

// Never ends, so whatever follows it in a sequence is not reached.
class Every : public Action {
public:
    Every(float interval, std::function<void(float)> callback) : interval_(interval), callback_(std::move(callback)) {}

    void start(Node& /*node*/) override { elapsed_ = 0; }

    std::optional<float> advance(const Run& /*run*/, float seconds) override {
        elapsed_ += seconds;
        if (elapsed_ + kTimeSlack >= interval_) {
            // The time goes back to 0 before the callback runs, and the excess is passed on rather
            // than kept. With an interval of 0.5 and frames of 0.3, the second frame calls back
            // with 0.6.
            callback_(static_cast<float>(std::exchange(elapsed_, 0)));
        }
        return std::nullopt;
    }

private:
    double interval_;
    double elapsed_ = 0;
    std::function<void(float)> callback_;
};

/// Runs its actions in turn, for a number of rounds or without end.
class Sequence : public Action {
public:
    Sequence(std::vector<ActionPtr> actions, std::optional<int> rounds)
        : actions_(std::move(actions)), rounds_(rounds) {
        // If only null actions were given, the list becomes empty and `isDone` is true from the
        // outset.
        std::erase(actions_, nullptr);
    }

    void start(Node& node) override {
        current_ = 0;
        roundsDone_ = 0;
        // Only the first action starts here. The others start when their turn comes, so each sees
        // the node as the one before left it.
        if (!isDone()) {
            actions_.front()->start(node);
        }
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        std::optional<float> leftAfterLastRound;
        while (!isDone()) {
            const auto left = actions_[current_]->advance(run, seconds);
            // After a stop nothing more may run, not even the next action's start.
            if (!left || run.stopped) {
                return std::nullopt;
            }
            // With delays of 0.1 and 0.2 and a frame of 0.15, the first leaves 0.05, which the
            // second uses up in the same frame.
            seconds = *left;
            current_ = (current_ + 1) % actions_.size();
            // Endless rounds are not counted, so the counter cannot overflow.
            roundsDone_ += current_ == 0 && rounds_ ? 1 : 0;
            if (!isDone()) {
                actions_[current_]->start(run.node);
            }
            // Equal remainders after two rounds mean that the second took no time. In a frame of
            // 0.016 an endless `call` leaves 0.016 twice, and then waits for the next frame,
            // already started again.
            if (current_ == 0 && !rounds_ && std::exchange(leftAfterLastRound, seconds) == seconds) {
                return std::nullopt;  // endless rounds that take no time would never give the frame back
            }
        }
        return seconds;
    }

private:
    // The check for an empty list also guards `front()` and the remainder by the size. With 0 or
    // fewer rounds nothing starts.
    bool isDone() const { return actions_.empty() || (rounds_ && roundsDone_ >= *rounds_); }

    std::vector<ActionPtr> actions_;
    std::optional<int> rounds_;
    std::size_t current_ = 0;
    int roundsDone_ = 0;
};

// Ends with its slowest action. `unfinished_` points into `actions_`, which owns the actions and
// keeps them for the next start.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) { std::erase(actions_, nullptr); }

    void start(Node& node) override {
        unfinished_.clear();
        for (const auto& action : actions_) {
            action->start(node);
            unfinished_.push_back(action.get());
        }
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        float leastLeft = seconds;
        // The list is taken out and refilled with those that still run, so an ended action is not
        // advanced again.
        for (Action* action : std::exchange(unfinished_, {})) {
            const auto left = action->advance(run, seconds);
            if (run.stopped) {
                return std::nullopt;
            }
            if (left) {
                // The one that ends last has the least left: remainders of 0.08 and 0.03 give
                // 0.03.
                leastLeft = std::min(leastLeft, *left);
            } else {
                unfinished_.push_back(action);
            }
        }
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<Action*> unfinished_;
};

/// Leads the node along `pointAt`, keeping whatever else has moved it since the last step.
template <class Path>
TweenStep follow(Node& node, Path pointAt) {
    return [&node, pointAt, placed = node.position(), drift = Vec2{}](float share) mutable {
        // Any difference from where the last step put the node is someone else's move. If another
        // action shifted it by (0, 3), that stays added to every later point, which is how moves
        // add up.
        drift += node.position() - placed;
        node.setPosition(pointAt(share) + drift);
        placed = node.position();
    };
}

TweenStep followLine(Node& node, Vec2 to) {
    return follow(node, [from = node.position(), to](float share) {
        return Vec2{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
    });
}

TweenStep followCurve(Node& node, const Bezier& curve) {
    return follow(node, [from = node.position(), curve](float t) {
        // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8; at t = 1 only the end counts.
        const float u = 1 - t;
        return from * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
               curve.end * (t * t * t);
    });
}

TweenStep resize(Node& node, float to) {
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), to](float share) {
        node.setScale(std::lerp(fromX, to, share), std::lerp(fromY, to, share));
    };
}

TweenStep turn(Node& node, float from, float to) {
    return [&node, from, to](float share) { node.setRotation(std::lerp(from, to, share)); };
}

}  // namespace

ActionPtr tween(float seconds, std::function<TweenStep(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](Node&) {
        // The step refers to the callback inside `begin_`. That holds because the tween keeps
        // `begin_` in place as long as the step. An empty callback does nothing.
        return [&callback](float) {
            if (callback) {
                callback();
            }
        };
    });
}

ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

ActionPtr every(float seconds, std::function<void(float)> callback) {
    return std::make_unique<Every>(seconds, std::move(callback));
}

ActionPtr removeSelf() {
    return tween(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) { return followLine(node, position); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    // The target is worked out at each start, so a repeated move goes on from where the last one
    // ended.
    return tween(seconds, [=](Node& node) { return followLine(node, node.position() + offset); });
}

ActionPtr bezierBy(float seconds, const Bezier& offsets) {
    return tween(seconds, [=](Node& node) {
        const Vec2 from = node.position();
        return followCurve(node, {from + offsets.control1, from + offsets.control2, from + offsets.end});
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return tween(seconds, [=](Node& node) { return resize(node, scale); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The start is shifted by full turns, not the target, so the node ends on `degrees`
        // itself. From 350 to 10 the difference is -340, its remainder 20, and the turn runs from
        // -10 to 10.
        return turn(node, degrees - std::remainder(degrees - node.rotation(), kFullTurn), degrees);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to](float share) {
            // Rounds, as a plain cast would cut off: halfway from 0 to 255 is 127.5, which becomes
            // 128.
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share))));
        };
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions), 1);
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A sequence of one action, where each round is a fresh start.
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Sequence>(listOf(std::move(action)), std::nullopt);
}

}  // namespace Engine::Actions
