/*
 * Adds hint images to nodes and runs finite attention actions on sprites. addImage loads and
 * places the hand, the lock, the key and the dot, and upDownEffect then bobs the hand and the key.
 * The tilt and zoom hints work on a sprite that the caller already has, and bring it back to the
 * look it started from.
 */
#include "ui/effects/Hints.h"

#include "engine/actions/Actions.h"
#include "ui/ZOrder.h"
#include "ui/effects/Motions.h"

namespace ZanuApp::Common::Utilities {
namespace {

namespace Actions = Engine::Actions;
using Engine::Node;
using Engine::Sprite;

constexpr float kBeatSeconds = 0.5F;
constexpr int kBobPoints = 2;

// A failed load adds nothing and answers null. The parent is not checked.
Sprite* addImage(Node* parent, const std::string& image, Engine::Vec2 position, int zOrder = 0) {
    Sprite* const sprite = Sprite::create(image);
    if (sprite) {
        sprite->setPosition(position);
        parent->addChild(sprite, zOrder);
    }
    return sprite;
}

}  // namespace

void showHintTilt(Node* sprite) {
    constexpr float kTiltDegrees = 10;
    constexpr float kBlinkSeconds = 1;
    constexpr int kBlinkOpacity = 100;
    // Read before the action starts, as the fades end on it. From 255 the blink goes to 355 - 256
    // = 99, and from 120 to 220.
    const std::uint8_t resting = sprite->opacity();
    // The sum wraps round, which is what makes an opaque sprite blink too.
    const auto blinking = static_cast<std::uint8_t>(resting + kBlinkOpacity);
    // One call takes 0.5 + 1 + 0.5 + 1 = 3 seconds, so two tilts, run twice, make 12.
    const auto tiltAndReturn = [&](float degrees) {
        return Actions::sequence(Actions::rotateBy(kBeatSeconds, degrees), Actions::fadeTo(kBlinkSeconds, blinking),
                                 Actions::rotateBy(kBeatSeconds, -degrees), Actions::fadeTo(kBlinkSeconds, resting));
    };
    sprite->runAction(Actions::repeat(Actions::sequence(tiltAndReturn(kTiltDegrees), tiltAndReturn(-kTiltDegrees)), 2),
                      kTiltHintTag);
}

void showHintZoom(Node* sprite, int count) {
    constexpr float kGrowth = 1.1F;
    auto swell = Actions::sequence(Actions::scaleTo(kBeatSeconds, sprite->scale() * kGrowth),
                                   Actions::scaleTo(kBeatSeconds, sprite->scale()));
    sprite->runAction(Actions::repeat(std::move(swell), count), kZoomHintTag);
}

Sprite* addHandHintToClickArea(Node* node) {
    constexpr float kHandScale = 0.8F;
    constexpr Engine::Vec2 kPlaceInHandSizes{0.75F, 0.25F};
    Sprite* const hand = node ? addImage(node, "common/chrome/quiz/hand.png", {}) : nullptr;
    if (hand) {
        // Scaled before it is measured, so that the place goes by the hand as drawn: a box of 40
        // by 40 puts it at 30, 10.
        hand->setScale(kHandScale);
        const Engine::Size size = hand->boundingBox().size;
        hand->setPosition({kPlaceInHandSizes.x * size.width, kPlaceInHandSizes.y * size.height});
        DomUtils::upDownEffect(hand, kBeatSeconds, kBobPoints);
    }
    return hand;
}

Sprite* addLockAndKeyToNode(Node* node) {
    if (!node) {
        return nullptr;
    }
    const Engine::Vec2 centre = node->boundingBox().size.centre();
    addImage(node, "common/chrome/stickerboard/locked_sticker.png", centre);
    // The result tells of the key alone; whether the lock was loaded is not reported.
    Sprite* const key = addImage(node, "common/chrome/stickerboard/key.png", centre);
    if (key) {
        DomUtils::upDownEffect(key, kBeatSeconds, kBobPoints);
    }
    return key;
}

void locatePosition(Node* layer, Engine::Vec2 point) {
    addImage(layer, "common/chrome/quiz/circle_small_0.png", point, kTopZOrder);
}

}  // namespace ZanuApp::Common::Utilities
