#include "ui/buttons/Press.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"

namespace ZanuApp::Controls {
namespace {

using Engine::ActionPtr;
using Engine::Touch;
namespace Actions = Engine::Actions;

constexpr float kStepSeconds = 0.1F;
constexpr float kLastWobbleSeconds = 0.3F;
constexpr float kSquashedScale = 0.8F;

ActionPtr wobble(float goal, float rebound) {
    return Actions::sequence(Actions::scaleTo(kStepSeconds, goal), Actions::scaleTo(kStepSeconds, rebound),
                             Actions::scaleTo(kStepSeconds, goal), Actions::scaleTo(kStepSeconds, rebound),
                             Actions::scaleTo(kLastWobbleSeconds, goal));
}

}  // namespace

Engine::ListenerId Press::listen(Effect effect) {
    if (isAtRest()) {
        resting_.reset();
    }
    const auto shared = std::make_shared<const Effect>(std::move(effect));
    Engine::TouchListener listener{.swallows = shared->swallows};
    listener.onBegan = [this, shared](const Touch& touch) { return begin(*shared, touch); };
    listener.onMoved = [this](const Touch& touch) {
        if (!control_.containsWorldPoint(touch.location)) {
            leave(true);
        }
    };
    listener.onEnded = [this, shared](const Touch& touch) {
        held_ = false;
        if (counts(shared->target, touch)) {
            shared->onReleased(touch);
        } else {
            leave(false);
        }
    };
    listener.onCancelled = [this](const Touch&) {
        held_ = false;
        leave(false);
    };
    return Engine::EventDispatcher::get().add(std::move(listener), &control_);
}

bool Press::begin(const Effect& effect, const Touch& touch) {
    const bool needsRest = effect.readiness == Readiness::AtRest;
    if (needsRest && !isAtRest()) {
        return false;
    }
    if (!control_.containsWorldPoint(touch.location)) {
        return false;
    }
    if (needsRest || !resting_) {
        resting_ = Look{control_.scale(), control_.contentSize(), control_.boundingBox()};
    }
    held_ = true;
    movedOut_ = false;
    onRest_ = effect.onRest;
    effect.onPressed(touch);
    return true;
}

bool Press::counts(Target target, const Touch& touch) const {
    if (target == Target::PresentBox) {
        return control_.containsWorldPoint(touch.location);
    }
    const Engine::Node* const parent = control_.parent();
    return parent && resting_ && resting_->box.contains(parent->convertToNodeSpace(touch.location));
}

void Press::settle() {
    if (!movedOut_ && onRest_) {
        control_.stopAllActions();
        onRest_(false);
    }
}

void Press::leave(bool draggedOut) {
    if (!std::exchange(movedOut_, true)) {
        control_.stopAllActions();
        onRest_(draggedOut);
    }
}

void Press::abandon() {
    if (std::exchange(held_, false)) {
        leave(false);
        control_.stopAllActions();
        control_.setScale(restingScale());
    }
}

ActionPtr Press::shrink() const {
    return Actions::scaleTo(kStepSeconds, kPressedScale * restingScale());
}

ActionPtr Press::growBack() const {
    return Actions::scaleTo(kStepSeconds, restingScale());
}

ActionPtr Press::squash() const {
    return wobble(kSquashedScale * restingScale(), kPressedScale * restingScale());
}

ActionPtr Press::wobbleBack() const {
    return wobble(restingScale(), kPressedScale * restingScale());
}

}  // namespace ZanuApp::Controls
