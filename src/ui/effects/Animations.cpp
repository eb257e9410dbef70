/*
 * Looks up an animation by name in a constant table and runs it on a node. createAnimation passes
 * node, trigger and count to the entry's function, which, unless it is the still one, builds a
 * single cycle and hands it to runCycles to be repeated. No state is kept here. A cycle ends where
 * it began or at a fixed rest pose, so that repeats join without a jump.
 */
#include "ui/effects/Animations.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/util/Screen.h"
#include "engine/actions/Actions.h"
#include "ui/effects/Motions.h"

namespace ZanuApp::Common::Animations {
namespace {

namespace Actions = Engine::Actions;
using Engine::ActionPtr;
using Engine::Node;
using Engine::Vec2;

struct Animation {
    std::string_view name;
    void (*run)(Node*, const std::string&, int);
};
constexpr std::array kAnimations{
    Animation{vibrateAnimation, vibrateAnimationFunc}, Animation{oscillateAnimation, oscillateAnimationFunc},
    Animation{rotateAnimation, rotateAnimationFunc},   Animation{hopAnimation, hopAnimationFunc},
    Animation{boxAnimation, boxAnimationFunc},         Animation{pulseAnimation, pulseAnimationFunc},
    Animation{swingAnimation, swingAnimationFunc},     Animation{floatAnimation, floatAnimationFunc},
};

constexpr float kQuickSeconds = 0.2F;
constexpr float kCalmSeconds = 0.5F;
constexpr float kSwingDegrees = 30;

void runCycles(Node* node, ActionPtr cycle, const std::string& trigger, int count) {
    // "once" and "onclick" are tested before the count, so a count of -1 with "once" still gives
    // one cycle, while -1 with other text gives an endless one.
    const int cycles = trigger == "onclick" || trigger == "once" ? 1 : count;
    // The count is unsigned to callers, so a negative one outlasts any page.
    const bool endless = trigger == "loop" || cycles < 0;
    node->runAction(endless ? Actions::repeatForever(std::move(cycle)) : Actions::repeat(std::move(cycle), cycles));
}

// Two there-and-back trips make up one cycle, so a count of 3 shows six hops.
ActionPtr twice(ActionPtr there, ActionPtr back) {
    return Actions::repeat(Actions::sequence(std::move(there), std::move(back)), 2);
}

}  // namespace

void createAnimation(Node* node, const std::string& name, const std::string& trigger, int count) {
    const auto* const animation = std::ranges::find(kAnimations, name, &Animation::name);
    if (animation != kAnimations.end()) {
        animation->run(node, trigger, count);
    }
}

void vibrateAnimationFunc(Node* node, const std::string& trigger, int count) {
    constexpr Vec2 kShake{2, 0};
    const Vec2 home = node->position();
    // The middle leg crosses both halves of the shake, 4 units, in double the time, which keeps
    // the speed even. The cycle lasts 0.2 + 0.4 + 0.2 = 0.8 seconds.
    auto cycle =
        Actions::sequence(Actions::moveTo(kQuickSeconds, home - kShake),
                          Actions::moveTo(2 * kQuickSeconds, home + kShake), Actions::moveTo(kQuickSeconds, home));
    runCycles(node, std::move(cycle), trigger, count);
}

void oscillateAnimationFunc(Node* node, const std::string& trigger, int count) {
    // These angles are absolute, so the cycle ends at 0 whatever rotation the node had before.
    auto cycle =
        Actions::sequence(Actions::rotateTo(kCalmSeconds, -kSwingDegrees),
                          Actions::rotateTo(2 * kCalmSeconds, kSwingDegrees), Actions::rotateTo(kCalmSeconds, 0));
    runCycles(node, std::move(cycle), trigger, count);
}

void rotateAnimationFunc(Node* node, const std::string& trigger, int count) {
    constexpr float kTurnSeconds = 5;
    constexpr float kFullTurn = 360;
    runCycles(node, Actions::rotateBy(kTurnSeconds, -kFullTurn), trigger, count);
}

void hopAnimationFunc(Node* node, const std::string& trigger, int count) {
    constexpr Vec2 kHop{0, 10};
    const Vec2 home = node->position();
    runCycles(node, twice(Actions::moveTo(kCalmSeconds, home + kHop), Actions::moveTo(kCalmSeconds, home)), trigger,
              count);
}

void boxAnimationFunc(Node* node, const std::string& trigger, int count) {
    // The drift's random length is drawn once, here, so repeats of this cycle keep the same pace.
    runCycles(node, DomUtils::driftAndReturn({0, Utilities::getWinSize().height / 4}), trigger, count);
}

void pulseAnimationFunc(Node* node, const std::string& trigger, int count) {
    constexpr float kShrunk = 0.9F;
    runCycles(node, twice(Actions::scaleTo(kQuickSeconds, kShrunk), Actions::scaleTo(kQuickSeconds, 1)), trigger,
              count);
}

void swingAnimationFunc(Node* node, const std::string& trigger, int count) {
    // The relative turns cancel out, so the node swings to one side and back to its own rotation,
    // unlike the absolute angles of oscillateAnimationFunc.
    auto cycle =
        twice(Actions::rotateBy(kQuickSeconds, -kSwingDegrees), Actions::rotateBy(kQuickSeconds, kSwingDegrees));
    runCycles(node, std::move(cycle), trigger, count);
}

void floatAnimationFunc(Node* /*node*/, const std::string& /*trigger*/, int /*count*/) {}

}  // namespace ZanuApp::Common::Animations
