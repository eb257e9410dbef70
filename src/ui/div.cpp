/*
 * Lays out children from the edges of a box and turns the box into a button. The stacking methods
 * differ in the edge and cross position that they hand to stack, which keeps a running total of
 * the room taken at each edge. For clicks, onClick stores the callback and installs the listener
 * of the chosen effect; a release then goes through scheduleClick to clickHandler. The id in
 * listener_ tells a listening box from a paused one.
 */
#include "ui/div.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "ui/TapSounds.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Size;
using Engine::Touch;
using Engine::Vec2;

constexpr int kBackgroundZOrder = -2;

}  // namespace

div::div(Size size) {
    setAnchorPoint(Engine::kAnchorCentre);
    Node::setContentSize(size);
}

void div::addChildToLeft(Node* child, int offset) {
    stack(child, Edge::Left, Across::Centre, offset);
}

void div::addChildToLeftBottom(Node* child) {
    stack(child, Edge::Left, Across::PaddedStart);
}

void div::addChildToRight(Node* child, int offset) {
    stack(child, Edge::Right, Across::Centre, offset);
}

void div::addChildToRightBottom(Node* child) {
    stack(child, Edge::Right, Across::PaddedStart);
}

void div::addChildToBottonRight(Node* child) {
    stack(child, Edge::Right, Across::Start);
}

void div::addChildToTop(Node* child) {
    stack(child, Edge::Top, Across::Centre);
}

void div::addChildToTopLeft(Node* child) {
    stack(child, Edge::Top, Across::Start);
}

void div::addChildToBottom(Node* child) {
    stack(child, Edge::Bottom, Across::Centre);
}

void div::addChildToBottomLeft(Node* child) {
    stack(child, Edge::Bottom, Across::Start);
}

void div::addChildInCenter(Node* child) {
    addCentredAt(this, child, contentSize().centre() + paddingShift());
}

void div::addChildToTopRightCorner(Node* child) {
    addCentredAt(this, child, {contentSize().width, contentSize().height});
}

void div::setBackground(Node* child) {
    addCentredAt(this, child, contentSize().centre());
}

// Works out both coordinates of the centre as if only the cross position mattered, then the switch
// overwrites the one along the stacking direction. Paddings and margins are read at each call, so
// a later change moves only the children added after it.
void div::stack(Node* child, Edge edge, Across across, int drop) {
    if (!child) {
        return;
    }
    // A child scaled to half its content width of 100 thus takes 50 from the left edge, but 100
    // from the right.
    const Size size = edge == Edge::Left ? child->boundingBox().size : child->contentSize();
    Vec2 centre = across == Across::Centre ? contentSize().centre() : size.centre();
    if (across != Across::Start) {
        centre += paddingShift();
    }
    centre.y -= static_cast<float>(drop);

    // Answers how far from its edge the child's centre lies.
    const auto take = [](float& taken, float padding, float extent, float margin) {
        // The exchange yields the room taken before this child and books its extent and margin for
        // the next. With padding 10 and margin 4, children 20 and 30 wide get centres at 0 + 10 +
        // 10 = 20 and 24 + 10 + 15 = 49, which leaves a gap of 4.
        return std::exchange(taken, taken + extent + margin) + padding + extent / 2;
    };
    switch (edge) {
        case Edge::Left:
            centre.x = take(taken_.left, padding_.left, size.width, itemMargin_.x);
            break;
        case Edge::Right:
            centre.x = contentSize().width - take(taken_.right, padding_.right, size.width, itemMargin_.x);
            break;
        case Edge::Bottom:
            centre.y = take(taken_.bottom, padding_.bottom, size.height, itemMargin_.y);
            break;
        case Edge::Top:
            centre.y = contentSize().height - take(taken_.top, padding_.top, size.height, itemMargin_.y);
            break;
    }
    addCentredAt(this, child, centre);
}

void div::reset() {
    taken_ = {};
    padding_ = {};
    itemMargin_ = {};
    // Only the reference is dropped, so the next setColor makes a new layer.
    background_ = nullptr;
}

void div::setColor(Engine::Color3 color) {
    if (!background_) {
        background_ = Engine::ColorLayer::create(Engine::withAlpha(color), contentSize());
        addChild(background_, kBackgroundZOrder);
    }
    background_->setColor(color);
}

void div::setImageSrc(std::string normalImage, std::string pressedImage) {
    normalImage_ = std::move(normalImage);
    pressedImage_ = std::move(pressedImage);
}

void div::onClick(std::function<void()> callback) {
    if (callback) {
        onClick_ = std::move(callback);
        installEffect();
    } else if (listener_ != Engine::kNoListener) {
        pauseClickProcessing();
        onClick_ = nullptr;
    }
}

void div::pauseClickProcessing() {
    // The id is cleared along with the removal, which is how resumeClickProcessing knows that it
    // may install a listener. onClick_ stays for that moment.
    Engine::EventDispatcher::get().remove(std::exchange(listener_, Engine::kNoListener));
    press_.abandon();
}

void div::resumeClickProcessing() {
    if (listener_ == Engine::kNoListener) {
        installEffect();
    }
}

void div::clickHandler() {
    // A copy, since the callback may replace itself.
    if (const auto callback = onClick_) {
        callback();
    }
}

void div::scheduleClick() {
    if (onClick_) {
        // clickHandler reads onClick_ when the delay is over, so a callback replaced in the
        // meantime runs in its new form, and one that was cleared does not run.
        runAction(Engine::Actions::after(Press::kClickDelaySeconds, [this] { clickHandler(); }));
    }
}

void div::installEffect() {
    switch (effect_) {
        case DivTouchEffect::Button:
            return touchEffectButton();
        case DivTouchEffect::Jelly:
            return touchEffectJelly();
        case DivTouchEffect::None:
            return touchEffectNone();
        case DivTouchEffect::Key:
            return touchEffectKey();
    }
}

// swallows_ is copied into the effect here, so a later change waits for the next installation.
// muted_ and tapSound_ are read at each press and take effect at once.
void div::touchEffectButton() {
    const auto onPressed = [this](const Touch&) {
        if (!muted_) {
            TapSounds::playPush(tapSound_);
        }
        runAction(press_.shrink());
    };
    listen({.swallows = swallows_, .onPressed = onPressed, .onRest = [this](bool) { runAction(press_.growBack()); }});
}

void div::touchEffectJelly() {
    const auto onPressed = [this](const Touch&) {
        TapSounds::playPressed();
        runAction(press_.squash());
    };
    const auto onRest = [this](bool) { runAction(press_.wobbleBack()); };
    listen({.readiness = Press::Readiness::Always,
            .target = Press::Target::PresentBox,
            .onPressed = onPressed,
            .onRest = onRest});
}

void div::touchEffectKey() {
    // The image names are read at the touch, so setImageSrc may also follow onClick.
    const auto onPressed = [this](const Touch&) { showOnly(pressedImage_); };
    const auto onRest = [this](bool) { showOnly(normalImage_); };
    listen({.onPressed = onPressed, .onRest = onRest});
}

void div::touchEffectNone() {
    const auto onReleased = [this](const Touch& touch) {
        // A finger that slides off the box before lifting makes no click.
        if (containsWorldPoint(touch.location)) {
            scheduleClick();
        }
    };
    listenPlainly([] { TapSounds::playPush(); }, onReleased);
}

void div::enableTouchBehavior() {
    listenPlainly([] {}, [this](const Touch&) { clickHandler(); });
}

void div::listen(Press::Effect effect) {
    // Set here for the Button, Jelly and Key effects alike, so an onReleased passed in by a caller
    // would be overwritten.
    effect.onReleased = [this](const Touch&) {
        press_.settle();
        scheduleClick();
    };
    listener_ = press_.listen(std::move(effect));
}

void div::listenPlainly(std::function<void()> onPressed, std::function<void(const Touch&)> onReleased) {
    Engine::TouchListener listener{.swallows = true, .onEnded = std::move(onReleased)};
    listener.onBegan = [this, onPressed = std::move(onPressed)](const Touch& touch) {
        const bool inside = containsWorldPoint(touch.location);
        if (inside) {
            onPressed();
        }
        // Claims the touch only if it began inside the box.
        return inside;
    };
    listener_ = Engine::EventDispatcher::get().add(std::move(listener), this);
}

void div::showOnly(const std::string& image) {
    removeAllChildren();
    // The old image still counts in taken_ after its removal. Without the reset, an image
    // following one 50 high would sit 50 lower. Paddings go too, so the image touches the top
    // edge.
    reset();
    addChildToTop(Engine::Sprite::create(image));
}

void div::onExit() {
    Node::onExit();
    press_.abandon();
}

void div::cleanup() {
    // Only forgets the id, without a call to the dispatcher. resumeClickProcessing then finds no
    // listener and can install a new one.
    listener_ = Engine::kNoListener;
    Node::cleanup();
}

}  // namespace ZanuApp::Controls
