#include "ui/buttons/ToggleButton.h"

#include "engine/input/EventDispatcher.h"
#include "ui/TapSounds.h"

namespace ZanuApp::Controls {
namespace {

constexpr float kPressedScale = 0.8F;

}  // namespace

ToggleButton* ToggleButton::create(std::string onImage, std::string offImage, ClickCallback callback, bool on) {
    return Engine::makePooled<ToggleButton>(std::move(onImage), std::move(offImage), std::move(callback), on);
}

ToggleButton::ToggleButton(std::string onImage, std::string offImage, ClickCallback callback, bool on)
    : onImage_(std::move(onImage)), offImage_(std::move(offImage)), callback_(std::move(callback)), on_(on) {
    showState();
}

void ToggleButton::onEnter() {
    Sprite::onEnter();
    Engine::TouchListener listener{.swallows = true};
    listener.onBegan = [this](const Engine::Touch& touch) {
        const bool inside = containsWorldPoint(touch.location);
        if (inside) {
            setScale(kPressedScale);
        }
        return inside;
    };
    listener.onEnded = [this](const Engine::Touch&) { toggle(); };
    listener.onCancelled = [this](const Engine::Touch&) { setScale(1); };

    auto& dispatcher = Engine::EventDispatcher::get();
    dispatcher.remove(listener_);
    listener_ = dispatcher.add(std::move(listener), this);
}

void ToggleButton::toggle() {
    setScale(1);
    TapSounds::playPush(tapSound_);
    on_ = !on_;
    showState();
    if (callback_) {
        callback_(this, Engine::TouchEventType::Ended);
    }
}

void ToggleButton::showState() {
    if (!setTexture(on_ ? onImage_ : offImage_)) {
        // The other state's picture would mislead. The box stays, so that the switch can be flipped back.
        const Engine::Size box = contentSize();
        setTexture(nullptr);
        setContentSize(box);
    }
}

}  // namespace ZanuApp::Controls
