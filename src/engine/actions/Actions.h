#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// The actions that `Node::runAction` takes. Times are seconds, and every change runs at an even pace.
namespace Engine::Actions {

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> callback);
/// Calls back without end, at most once a frame, with the seconds since the last call.
ActionPtr every(float seconds, std::function<void(float)> callback);
/// Removes the node from its parent, with clean-up.
ActionPtr removeSelf();

/// Moves add up: several may run on one node at once.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);

/// A cubic curve from where the node stands.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;

    /// For `bezierBy`: the same curve, walked back.
    constexpr Bezier reversed() const { return {control2 - end, control1 - end, -end}; }
};
ActionPtr bezierBy(float seconds, const Bezier& offsets);

ActionPtr scaleTo(float seconds, float scale);

/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

/// Any other change. At each start `begin` reads the node and answers the step, which then gets shares from 0 to 1.
using TweenStep = std::function<void(float share)>;
ActionPtr tween(float seconds, std::function<TweenStep(Node&)> begin);

/// One after the other, and all at once. Null actions are left out.
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <class... More>
std::vector<ActionPtr> listOf(More... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(listOf(std::move(first), std::move(more)...));
}

}  // namespace Engine::Actions
