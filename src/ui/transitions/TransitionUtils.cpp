/*
 * Moves, fades and stacks nodes as they join or leave their parent. An effect is looked up by its
 * distance from the first of its group, and for layers the row found gives a style and a side that
 * serve both the entrance and the matching exit. Layer effects animate the content panel, starting
 * from or heading for a point worked out from where the panel rests, so a panel must be in its
 * final place before its layer is passed in. Sprites and labels are animated themselves.
 */
#include "ui/transitions/TransitionUtils.h"

#include <array>
#include <optional>

#include "core/util/Screen.h"
#include "engine/actions/Actions.h"
#include "ui/ZOrder.h"

namespace ZanuApp::Common::TransitionUtils {
namespace {

using Engine::ActionPtr;
using Engine::Node;
using Engine::Vec2;
namespace Actions = Engine::Actions;

// Each panel entrance adds up to 0.4 seconds: one long step for `Fade` and `Fly`, two short ones
// for `FlyFade`, and 0.2 + 0.1 + 0.1 for `Jump`.
constexpr float kLongSeconds = 0.4F;
constexpr float kShortSeconds = 0.2F;
constexpr float kLandingSeconds = 0.1F;
// Counted from the end of the panel's exit, so a `Fly` exit removes its layer after 0.2 + 0.3 =
// 0.5 seconds and a `Jump` exit after 0.2 + 0.2 + 0.3 = 0.7.
constexpr float kRemovalDelaySeconds = 0.3F;

constexpr std::uint8_t kFadeStartOpacity = 20;
constexpr std::uint8_t kSlideStartOpacity = 90;
constexpr float kPanelSlide = 10;
constexpr float kSpriteSlide = 20;
constexpr Vec2 kJumpPeak{0, 20};
constexpr float kJumpStartScaleY = 0.7F;

constexpr Vec2 kTop{0, 1};
constexpr Vec2 kBottom{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

enum class Style { Fade, Fly, FlyFade, Jump };

// `side` is a unit vector that gets scaled to a distance. It is zero for `Fade`, which keeps that
// panel at home.
struct Motion {
    Style style;
    Vec2 side;
};

/// In the order of the entrances, and of the exits.
constexpr std::array kMotions{
    Motion{Style::Fade, {}},         Motion{Style::Fly, kTop},      Motion{Style::Fly, kBottom},
    Motion{Style::Fly, kLeft},       Motion{Style::Fly, kRight},    Motion{Style::FlyFade, kTop},
    Motion{Style::FlyFade, kBottom}, Motion{Style::FlyFade, kLeft}, Motion{Style::FlyFade, kRight},
    Motion{Style::Jump, kBottom},
};
// Must keep the order of `SlideInTop` to `SlideInRight` in `SpriteTransitionEffect`, since rows
// are found by position.
constexpr std::array kSlideSides{kTop, kBottom, kLeft, kRight};

/// The row for `effect` of a table that starts at the effect `first`.
template <class Row, std::size_t Rows, class Effect>
std::optional<Row> rowFor(const std::array<Row, Rows>& table, Effect effect, Effect first) {
    // The subtraction is unsigned, so an effect before `first` wraps to a huge index and fails the
    // same check as one past the table. `FlyOutLeft` is 13 and `FadeOut` 10, which gives row 3,
    // `Fly` from the left; `FadeIn` looked up among the exits gives 0 - 10, and so no row.
    const auto index = static_cast<std::size_t>(effect) - static_cast<std::size_t>(first);
    return index < Rows ? std::optional(table[index]) : std::nullopt;
}

/// At the very top, where the navigator puts its layers, arriving later has to be enough.
int zOrderAbove(const Node& node) {
    return node.localZOrder() == kTopZOrder ? kTopZOrder : node.localZOrder() + 1;
}

/// Where the panel is before its entrance and after its exit.
Vec2 awayPosition(const Node& panel, Motion motion) {
    const Vec2 home = panel.position();
    if (motion.style == Style::Fade || motion.style == Style::FlyFade) {
        return home + motion.side * kPanelSlide;
    }
    // Half the panel's size is added so that a panel placed by its centre clears the edge
    // entirely. With a visible area 480 high from 0 and a panel 200 high, the top position is 480
    // + 100 = 580 and the bottom one -100.
    const Vec2 half = panel.contentSize().centre();
    const Engine::Size visible = Utilities::getVisibleSize();
    const float bottom = Utilities::getVisibleOrigin().y;
    if (motion.side.y != 0) {
        return {home.x, motion.side == kTop ? bottom + visible.height + half.y : bottom - half.y};
    }
    return {motion.side == kLeft ? home.x - half.x : home.x + visible.width + half.x, home.y};
}

// The steps follow one another: the node travels at its starting opacity and turns opaque after it
// has arrived, so the whole takes twice `secondsEach`.
void slideIn(Node& node, Vec2 goal, float secondsEach) {
    node.setOpacity(kSlideStartOpacity);
    node.runAction(
        Actions::sequence(Actions::moveTo(secondsEach, goal), Actions::fadeTo(secondsEach, Engine::kOpaque)));
}

void fadeIn(Node& node, std::uint8_t from, float seconds) {
    node.setOpacity(from);
    node.runAction(Actions::fadeTo(seconds, Engine::kOpaque));
}

void enter(Node& panel, Motion motion) {
    // Read before the panel is moved away, because this is where the entrance must end.
    const Vec2 home = panel.position();
    panel.setPosition(awayPosition(panel, motion));
    switch (motion.style) {
        case Style::Fade:
            return fadeIn(panel, kFadeStartOpacity, kLongSeconds);
        case Style::Fly:
            return panel.runAction(Actions::moveTo(kLongSeconds, home));
        case Style::FlyFade:
            return slideIn(panel, home, kShortSeconds);
        case Style::Jump:
            // The panel stays squashed while it rises to 20 above home and drops back, then
            // stretches to full height in the last step.
            panel.setScaleY(kJumpStartScaleY);
            return panel.runAction(Actions::sequence(Actions::moveTo(kShortSeconds, home + kJumpPeak),
                                                     Actions::moveTo(kLandingSeconds, home),
                                                     Actions::scaleTo(kLandingSeconds, 1)));
    }
}

// Steps that a style doesn't use are passed as null, and each style has at least one real step.
// `FlyFade` shifts by 10 and then fades; `Jump` hops up by 20 before it drops out at the bottom.
// Positions are worked out now, from where the panel stands at the call.
ActionPtr exitOf(const Node& panel, Motion motion) {
    const bool fades = motion.style == Style::Fade || motion.style == Style::FlyFade;
    return Actions::sequence(
        motion.style == Style::Jump ? Actions::moveTo(kShortSeconds, panel.position() + kJumpPeak) : nullptr,
        motion.style != Style::Fade ? Actions::moveTo(kShortSeconds, awayPosition(panel, motion)) : nullptr,
        fades ? Actions::fadeTo(kShortSeconds, 0) : nullptr);
}

}  // namespace

void AddLayerWithTransitionEffect(Node* parent, Node* layer, LayerTransitionEffect effect, int zOrder) {
    const auto motion = rowFor(kMotions, effect, LayerTransitionEffect::FadeIn);
    if (!parent || !layer || !motion) {
        return;
    }
    // The panel is put at its starting point before the layer joins the parent, so it isn't seen
    // at home first.
    if (Node* panel = layer->childByTag(kContentPanelTag)) {
        enter(*panel, *motion);
    }
    parent->addChild(layer, zOrder);
}

void RemoveLayerWithTransitionEffect(Node* layer, LayerTransitionEffect effect) {
    layer->runAction(Actions::fadeOut(kShortSeconds));
    const auto motion = rowFor(kMotions, effect, LayerTransitionEffect::FadeOut);
    if (!motion) {
        return;
    }
    if (Node* panel = layer->childByTag(kContentPanelTag)) {
        // The layer may be removed by other means while the exit plays, so the callback holds it
        // weakly, and the removal accepts null.
        const auto remove = [watched = Engine::Weak(layer)] { removeLayerFromParentAndCleanup(watched.get()); };
        panel->runAction(Actions::sequence(exitOf(*panel, *motion), Actions::after(kRemovalDelaySeconds, remove)));
    } else {
        removeLayerFromParentAndCleanup(layer);
    }
}

void ReplaceLayerWithTransitionEffect(Node* oldLayer, Node* newLayer, LayerTransitionEffect effect) {
    // The parent and the order come from the old layer, so it has to be still attached here and
    // can go only afterwards.
    AddLayerWithTransitionEffect(oldLayer->parent(), newLayer, effect, zOrderAbove(*oldLayer));
    oldLayer->removeFromParent();
}

void removeLayerFromParentAndCleanup(Node* layer) {
    if (layer) {
        layer->removeFromParent();
    }
}

void AddSpriteWithTransitionEffect(Node* parent, Node* sprite, Vec2 position, int zOrder,
                                   SpriteTransitionEffect effect) {
    if (!parent || !sprite) {
        return;
    }
    if (effect == SpriteTransitionEffect::FadeIn) {
        fadeIn(*sprite, 0, kLongSeconds);
        parent->addChild(sprite, zOrder);
    } else if (const auto side = rowFor(kSlideSides, effect, SpriteTransitionEffect::SlideInTop)) {
        // `SlideInLeft` to (100, 50) starts at (80, 50), travels for 0.4 seconds and then turns
        // opaque over another 0.4.
        sprite->setPosition(position + *side * kSpriteSlide);
        slideIn(*sprite, position, kLongSeconds);
        parent->addChild(sprite, zOrder);
    }
}

void AddLabelWithTransitionEffect(Node* parent, Node* label, Vec2 position, int zOrder, SpriteTransitionEffect effect) {
    AddSpriteWithTransitionEffect(parent, label, position, zOrder, effect);
}

void RemoveSpriteWithTransitionEffect(Node* sprite, SpriteTransitionEffect effect) {
    if (effect == SpriteTransitionEffect::FadeOut) {
        sprite->removeFromParent();
    }
}

void ReplaceSpriteWithTransitionEffect(Node* oldSprite, Node* newSprite, SpriteTransitionEffect effect) {
    if (!oldSprite->parent() || !newSprite) {
        return;
    }
    newSprite->setPosition(oldSprite->position());
    oldSprite->parent()->addChild(newSprite, zOrderAbove(*oldSprite));
    if (effect == SpriteTransitionEffect::FadeIn) {
        // The old sprite goes in the same call, so the new one fades in over whatever lies behind
        // them, not over the old picture.
        fadeIn(*newSprite, 0, kShortSeconds);
        oldSprite->removeFromParent();
    }
}

}  // namespace ZanuApp::Common::TransitionUtils
