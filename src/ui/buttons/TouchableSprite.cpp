#include "ui/buttons/TouchableSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "ui/TapSounds.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Touch;
namespace Actions = Engine::Actions;

constexpr Engine::Color3 kPressedTint{166, 166, 166};
constexpr float kButtonSettleSeconds = 0.2F;
/// How far sideways a tap may stray, as a share of the width that the sprite loses by shrinking.
constexpr float kTapSlack = 0.75F;

}  // namespace

TouchableSprite* TouchableSprite::create(bool swallow, SpriteTouchEffect effect) {
    return create(nullptr, swallow, effect);
}

TouchableSprite* TouchableSprite::create(ClickCallback onClick, bool swallow, SpriteTouchEffect effect) {
    return create(std::move(onClick), nullptr, swallow, effect);
}

TouchableSprite* TouchableSprite::create(ClickCallback onClick, PostClickCallback onPostClick, bool swallow,
                                         SpriteTouchEffect effect) {
    return Engine::makePooled<TouchableSprite>(std::move(onClick), std::move(onPostClick), swallow, effect);
}

TouchableSprite::TouchableSprite(ClickCallback onClick, PostClickCallback onPostClick, bool swallow,
                                 SpriteTouchEffect effect)
    : onClick_(std::move(onClick)),
      onPostClick_(std::move(onPostClick)),
      clickEnabled_(onClick_ != nullptr),
      swallows_(swallow) {
    if (effect == SpriteTouchEffect::Button) {
        touchEffectButton();
    } else if (effect == SpriteTouchEffect::Jelly) {
        touchEffectJelly();
    } else {
        touchEffectNormal();
    }
}

bool TouchableSprite::setTexture(const std::string& file) {
    texturePath_ = file;
    return Sprite::setTexture(file);
}

void TouchableSprite::addClickEventListener(ClickCallback onClick) {
    onClick_ = std::move(onClick);
    clickEnabled_ = true;
}

bool TouchableSprite::touchEffectNormal() {
    Engine::TouchListener listener{.swallows = swallows_};
    listener.onBegan = [this](const Touch& touch) { return containsWorldPoint(touch.location); };
    listener.onEnded = [this](const Touch&) {
        if (clickEnabled_) {
            clickHandler();
        }
    };
    Engine::EventDispatcher::get().add(std::move(listener), this);
    return true;
}

bool TouchableSprite::touchEffectJelly() {
    Press::Effect effect{.swallows = swallows_, .readiness = Press::Readiness::Always};
    effect.onPressed = [this](const Touch&) {
        TapSounds::playPressed();
        setColor(kPressedTint);
        runAction(press_.squash());
    };
    effect.onRest = [this](bool draggedOut) {
        setColor(Engine::kWhite);
        returnToRest(press_.wobbleBack(), draggedOut);
    };
    effect.onReleased = [this](const Touch&) {
        TapSounds::playPush();
        if (!press_.hasMovedOut()) {
            TapSounds::playRelease();
        }
        press_.settle();
        scheduleClick();
    };
    press_.listen(std::move(effect));
    return true;
}

bool TouchableSprite::touchEffectButton() {
    Press::Effect effect{.swallows = swallows_};
    effect.onPressed = [this](const Touch& touch) {
        startInWindow_ = touch.location;
        startInSprite_ = convertToNodeSpace(touch.location);
        runAction(press_.shrink());
    };
    effect.onRest = [this](bool draggedOut) { returnToRest(press_.growBack(), draggedOut); };
    effect.onReleased = [this](const Touch& touch) {
        if (hasTouchSound_) {
            TapSounds::playPush();
        }
        runAction(Actions::after(kButtonSettleSeconds, [this, location = touch.location] {
            touchEffectButtonTouchEnded(Press::kPressedScale, location);
        }));
    };
    press_.listen(std::move(effect));
    return true;
}

void TouchableSprite::touchEffectButtonTouchEnded(float scaleFactor, Engine::Vec2 location) {
    press_.settle();
    const float end = convertToNodeSpace(location).x;
    const float overSprite = std::abs(std::abs(end) - std::abs(startInSprite_.x));
    // A sprite on a scrolling page travels with the finger, and only the window shows that to be a drag.
    const float overWindow = std::abs(end - convertToNodeSpace(startInWindow_).x);
    if (std::max(overSprite, overWindow) < kTapSlack * (1 - scaleFactor) * press_.restingSize().width) {
        scheduleClick();
    }
}

void TouchableSprite::returnToRest(Engine::ActionPtr animation, bool draggedOut) {
    runAction(Actions::sequence(std::move(animation),
                                draggedOut ? Actions::call([this] { callPostClickCallback(); }) : nullptr));
}

void TouchableSprite::scheduleClick() {
    if (clickEnabled_) {
        runAction(Actions::after(Press::kClickDelaySeconds, [this] { clickHandler(); }));
    }
}

void TouchableSprite::clickHandler() {
    // A copy, since the callback may replace itself.
    if (const ClickCallback callback = onClick_) {
        callback(this, Engine::TouchEventType::Ended);
    }
}

void TouchableSprite::callPostClickCallback() {
    if (onPostClick_) {
        onPostClick_(this, this, Engine::TouchEventType::Ended);
    }
}

void TouchableSprite::onExit() {
    Sprite::onExit();
    press_.abandon();
}

}  // namespace ZanuApp::Controls
