/*
 * Builds long-running motions out of engine actions, and scatters drifting images over a node. The
 * back-and-forth effects hand two legs to alternate, while the drifting ones go through drift,
 * which joins a curve to its own reverse. The two field effects differ in how they name the next
 * image and share fillWithDrifters for the layout. Random lengths are drawn when an action is
 * built, so its repeats keep them.
 */
#include "ui/effects/Motions.h"

#include <array>

#include "core/util/Numbers.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace ZanuApp::Common::DomUtils {
namespace {

namespace Actions = Engine::Actions;
using Engine::ActionPtr;
using Engine::Node;
using Engine::Vec2;

// At 1.5 seconds a leg, 16000 rounds of 3 seconds last 48000 seconds, over 13 hours.
constexpr int kRounds = 16000;
constexpr float kSlowSeconds = 1.5F;
constexpr std::uint8_t kDimmed = 200;
constexpr Vec2 kDriftOffset{85, 65};

/// Whole numbers from `first` up to, but without, `end`.
struct Range {
    int first;
    int end;

    int pick() const { return Utilities::getRandomNumberWithinRange(first, end); }
};
constexpr Range kDriftSeconds{20, 26};

constexpr Range kFieldImages{1, 5};
constexpr Range kFieldLift{10, 60};
constexpr Range kFieldSeconds{50, 70};
constexpr Range kFieldStep{60, 80};
constexpr int kFirstFieldStep = 40;
// The band between these shares of the height stays clear for the page's content.
constexpr float kClearFrom = 0.25F;
constexpr float kClearTo = 0.7F;

void alternate(Node* node, ActionPtr there, ActionPtr back, int tag = Node::kNoTag) {
    node->runAction(Actions::repeat(Actions::sequence(std::move(there), std::move(back)), kRounds), tag);
}

ActionPtr drift(Vec2 swing, Range duration) {
    const auto seconds = static_cast<float>(duration.pick());
    // The opposite swings bend the curve first one way and then the other before it ends at
    // kDriftOffset. The second leg runs it backwards in the same time.
    const Actions::Bezier curve{swing, -swing, kDriftOffset};
    return Actions::sequence(Actions::bezierBy(seconds, curve), Actions::bezierBy(seconds, curve.reversed()));
}

void addDrifter(Node* target, const std::string& image, Vec2 place) {
    Node* const sprite = Engine::Sprite::create(image);
    if (!sprite) {
        return;
    }
    const Vec2 half = target->contentSize().centre();
    const std::array swings{Vec2{0, half.y}, Vec2{0, -half.y}, Vec2{half.x, 0}, Vec2{-half.x, 0}};
    // One draw serves twice, as the height above the row and as the choice of swing: 13 lifts by
    // 13 and, as 13 % 4 is 1, swings down first.
    const int lift = kFieldLift.pick();
    sprite->setPosition({place.x, place.y + static_cast<float>(lift)});
    target->addChild(sprite);
    sprite->runAction(Actions::repeatForever(drift(swings[lift % swings.size()], kFieldSeconds)));
}

void fillWithDrifters(Node* target, const std::function<std::string()>& nextImage) {
    const Engine::Size size = target->contentSize();
    // Each image draws a new step, and the last one drawn in a row also spaces the next row. The
    // first value counts when the target has no width: no image is placed then, yet y must still
    // move on.
    float step = kFirstFieldStep;
    for (Vec2 place; place.y < size.height; place.y += step) {
        // A skipped row still advances y by the last step. In a target 400 high, no row starts
        // between 100 and 280.
        if (place.y > kClearFrom * size.height && place.y < kClearTo * size.height) {
            continue;
        }
        for (place.x = 0; place.x < size.width; place.x += step) {
            addDrifter(target, nextImage(), place);
            step = static_cast<float>(kFieldStep.pick());
        }
    }
}

}  // namespace

void pendulamEffect(Node* sprite, float duration, float angle) {
    alternate(sprite, Actions::rotateTo(duration, -angle), Actions::rotateTo(duration, angle));
}

void toAndFroEffect(Node* sprite) {
    constexpr Vec2 kSway{3, 0};
    // Fixed ends on both sides of the starting place keep the sway from wandering over thousands
    // of rounds.
    const Vec2 home = sprite->position();
    alternate(sprite, Actions::moveTo(kSlowSeconds, home - kSway), Actions::moveTo(kSlowSeconds, home + kSway));
}

void upDownEffect(Node* sprite, float duration, int distance) {
    const Vec2 rise{0, static_cast<float>(distance)};
    alternate(sprite, Actions::moveBy(duration, rise), Actions::moveBy(duration, -rise));
}

void boxMotion(Node* sprite) {
    sprite->runAction(Actions::repeatForever(driftAndReturn({0, Utilities::getWinSize().height / 2})));
}

void glowEffect(Node* sprite) {
    alternate(sprite, Actions::fadeTo(kSlowSeconds, kDimmed), Actions::fadeTo(kSlowSeconds, Engine::kOpaque));
}

void pulseEffect(Node* sprite) {
    constexpr float kSeconds = 0.5F;
    constexpr float kGrowth = 1.1F;
    const auto towards = [](float scale, std::uint8_t opacity) {
        return Actions::spawn(Actions::scaleTo(kSeconds, scale), Actions::fadeTo(kSeconds, opacity));
    };
    // Both scales are worked out before the action starts, so the growth does not compound from
    // round to round.
    alternate(sprite, towards(sprite->scale() * kGrowth, kDimmed), towards(sprite->scale(), Engine::kOpaque),
              kPulseTag);
}

void addMusicNodeAnimation(Node* target, const std::string& pattern) {
    fillWithDrifters(target, [&] { return Utilities::format(pattern, Utilities::itos(kFieldImages.pick())); });
}

void addFireFlyAnimation(Node* target, const std::string& image) {
    fillWithDrifters(target, [&] { return image; });
}

ActionPtr driftAndReturn(Vec2 swing) {
    return drift(swing, kDriftSeconds);
}

}  // namespace ZanuApp::Common::DomUtils
