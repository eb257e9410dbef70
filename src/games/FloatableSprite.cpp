/*
 * Lets a picture drift a little on each frame and brings it back at the opposite edge once it has
 * wholly left the screen. Entering the scene measures the sprite and starts the frame step, which
 * asks for the speed of each moving axis and then sets the position once. Touches come in through
 * a listener that the constructor registers. A release over the sprite plays a sound and drops it
 * below the visible area, and the same frame step takes it on from there.
 */
#include "games/FloatableSprite.h"

#include <array>
#include <cmath>

#include "core/sound/AudioManager.h"
#include "core/util/Numbers.h"
#include "core/util/Screen.h"
#include "engine/input/EventDispatcher.h"

namespace ZanuApp::Controls {
namespace {

using Schema::SpriteVelocity;

constexpr const char* kPopSound = "ui/balloon_pop.mp3";

// In points a frame.
constexpr double kSlowestSpeed = 0.2;
constexpr double kSpeedRange = 0.3;

// Puts every constant kind midway: 0.2 + 0.3 * 0.5 = 0.35 points a frame, before the factor of its
// kind.
constexpr float kConstantRandomFactor = 0.5F;
/// For the six random kinds, and again for the six constant ones.
constexpr std::array kFactorOfKind{0.5, 1.0, 2.0, -0.5, -1.0, -2.0};

/// Sends a centre to the other end of one axis of the screen once the whole sprite has left it.
float wrapped(float centre, float spriteLength, float screenStart, float screenLength) {
    // On a screen from 0 to 800, a sprite 100 long has the bounds -50 and 850: at either one its
    // nearer edge has just left the view.
    return Utilities::overflowF(centre, std::trunc(screenStart - spriteLength / 2),
                                std::trunc(screenLength + spriteLength / 2 + screenStart));
}

}  // namespace

FloatableSprite* FloatableSprite::create(const std::string& imageFile) {
    return Engine::makePooled<FloatableSprite>(imageFile);
}

// The random factor is drawn once for each sprite, so balloons made together drift at different
// speeds.
FloatableSprite::FloatableSprite() : visibleSize_(Utilities::getVisibleSize()), randomFactor_(Utilities::jsrandom()) {
    // The lambdas call the virtual handlers, so a subclass's overrides receive the touches too.
    Engine::EventDispatcher::get().add(
        Engine::TouchListener{.onBegan = [this](const Engine::Touch& touch) { return onTouchBegan(touch); },
                              .onMoved = [this](const Engine::Touch& touch) { onTouchMoved(touch); },
                              .onEnded = [this](const Engine::Touch& touch) { onTouchEnded(touch); }},
        this);
}

void FloatableSprite::onEnter() {
    Sprite::onEnter();
    spriteSize_ = contentSize();
    // The step ignores the seconds it is given, so the drift on screen follows the frame rate.
    schedule("tick", 0, [this](float seconds) { tick(seconds); });
}

void FloatableSprite::onTouchEnded(const Engine::Touch& touch) {
    if (isUnder(touch)) {
        Common::AudioManager::getInstance()->playAudioFromFile(kPopSound);
        // With a height of 100 and an origin of 0 the centre goes to -200, well past the lower
        // bound of -50 that the frame step checks.
        setPositionY(Utilities::getVisibleOrigin().y - 2 * contentSize().height);
    }
}

bool FloatableSprite::isUnder(const Engine::Touch& touch) const {
    // The bounding box is in the parent's coordinates, so the touch must be converted to them
    // first. A sprite without a parent is never hit.
    return parent() && boundingBox().contains(parent()->convertToNodeSpace(touch.location));
}

void FloatableSprite::floatIt() {
    // A height of zero means that no size is known yet; without one the wrap would act while half
    // the sprite still shows.
    if (spriteSize_.height == 0) {
        spriteSize_ = boundingBox().size;
    }
    const Engine::Vec2 origin = Utilities::getVisibleOrigin();
    Engine::Vec2 next = position();
    if (hasVelocityY()) {
        next.y = wrapped(next.y + getVelY(), spriteSize_.height, origin.y, visibleSize_.height);
    }
    if (hasVelocityX()) {
        next.x = wrapped(next.x + getVelX(), spriteSize_.width, origin.x, visibleSize_.width);
    }
    setPosition(next);
}

float FloatableSprite::getVel(bool horizontal) {
    const SpriteVelocity kind = horizontal ? velocityX_ : velocityY_;
    if (kind == SpriteVelocity::None) {
        return 0;
    }
    if (isConstVelocity(kind)) {
        // This overwrites the drawn factor for good.
        randomFactor_ = kConstantRandomFactor;
    }
    const double speed = kSlowestSpeed + kSpeedRange * randomFactor_;
    // The remainder maps both halves of the enumeration onto one table: ConstantSlowBack is 9, 9 %
    // 6 = 3, the factor is -0.5 and the result -0.175.
    return static_cast<float>(speed * kFactorOfKind[static_cast<std::size_t>(kind) % kFactorOfKind.size()]);
}

bool FloatableSprite::isConstVelocity(SpriteVelocity kind) {
    // Relies on the constant kinds standing together in the enumeration, from the first to the
    // last named here.
    return kind >= SpriteVelocity::ConstantSlow && kind <= SpriteVelocity::ConstantFastBack;
}

}  // namespace ZanuApp::Controls
