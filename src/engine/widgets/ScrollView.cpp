/*
 * Turns one finger's touches, timed glides and eased scrolls into positions of a container along
 * one axis. A touch passes through `press`, `drag` and `release`; the last starts `glide`, which
 * runs each frame until the container rests. Those steps move it through `moveTo`, and ends in
 * `didScroll`, where subclasses and the delegate follow. Offsets run from `lowestOffset()`, zero
 * or less while the container fills the view, up to 0; what lies past either end is the overshoot.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 8;  // points; a small finger wobbles as it taps
constexpr float kOvershootResistance = 0.4F;
// Serves twice: as the age at which samples are dropped, and as the longest pause before a release
// that still leaves the finger a speed.
constexpr std::chrono::milliseconds kSpeedWindow{100};
constexpr float kTopSpeed = 2500;
constexpr float kRestingSpeed = 8;
constexpr float kRestingOvershoot = 0.25F;

// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastTheEnd = 30;
constexpr float kSpringBack = 14;

constexpr const char* kGlideKey = "ScrollView::glide";

}  // namespace

ScrollView* ScrollView::create(Size viewSize, ScrollDirection direction) {
    return makePooled<ScrollView>(viewSize, direction);
}

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : direction_(direction), container_(Node::create()), touchCover_(Node::create()) {
    Node::setContentSize(viewSize);
    container_->setContentSize(viewSize);
    addChild(container_);
    addChild(touchCover_, std::numeric_limits<int>::max());
}

void ScrollView::setContainerSize(Size size) {
    const Size view = contentSize();
    // The height of the container's top edge within the view. With a view of 100 and a container
    // of 300 at -200 it is 100; growing to 500 then gives the offset -400, and the top edge stays.
    const float top = contentOffset().y + container_->contentSize().height;
    // Without this, the lower bounds passed to `clamp` below could exceed 0, which it does not
    // allow.
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    container_->setContentSize(size);
    setContentOffset({std::clamp(contentOffset().x, view.width - size.width, 0.0F),
                      std::clamp(top - size.height, view.height - size.height, 0.0F)});
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMoving();
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    stopMoving();
    // `clamp` would let a NaN through, hence the test.
    const float share = std::isnan(percent) ? 0 : std::clamp(percent / 100, 0.0F, 1.0F);
    // The top of a vertical view is its lowest offset, so the share is reversed. With a lowest
    // offset of -200, 25 percent means -150 when vertical and -50 when horizontal.
    const float target = lowestOffset() * (direction_ == ScrollDirection::Horizontal ? share : 1 - share);
    container_->runAction(Actions::tween(seconds, [this, target](Node&) {
        return [this, target, from = offset()](float done) {
            const float left = 1 - done;
            // The distance left shrinks with the cube of the time left: halfway through, one
            // eighth of it remains.
            moveTo(std::lerp(target, from, left * left * left));
        };
    }));
}

void ScrollView::onEnter() {
    Node::onEnter();
    listener_ =
        EventDispatcher::get().add(TouchListener{.onBegan = std::bind_front(&ScrollView::press, this),
                                                 .onMoved = std::bind_front(&ScrollView::drag, this),
                                                 .onEnded = [this](const Touch& touch) { release(touch, false); },
                                                 .onCancelled = [this](const Touch& touch) { release(touch, true); }},
                                   touchCover_);
}

void ScrollView::onExit() {
    EventDispatcher::get().remove(listener_);
    held_ = false;
    stopMoving();
    // The glide that would have pulled the container back has just been stopped, so it returns to
    // its end at once.
    if (overshoot() != 0) {
        moveTo(offset() - overshoot());
    }
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform) {
    renderer.pushClip(parentTransform * nodeToParent(), localBox());
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

void ScrollView::didScroll() {
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

float ScrollView::overshoot() const {
    // Positive past 0, negative past the lowest offset, else 0. With a lowest offset of -200, 15
    // gives 15 and -210 gives -10. Should the lowest offset be above 0, the outer `min` makes 0
    // win, where `clamp` would be undefined.
    return offset() - std::min(std::max(offset(), lowestOffset()), 0.0F);
}

void ScrollView::moveTo(float offset) {
    if (!bounces_) {
        offset = std::min(std::max(offset, lowestOffset()), 0.0F);
    }
    if (direction_ == ScrollDirection::Horizontal) {
        container_->setPositionX(offset);
    } else {
        container_->setPositionY(offset);
    }
    didScroll();
}

bool ScrollView::press(const Touch& touch) {
    if (held_ || !isVisibleInTree()) {
        return false;
    }
    stopMoving();
    held_ = true;
    dragging_ = false;
    // Places are taken in the view's own space, since the container's space moves along with the
    // drag.
    samples_ = {{Clock::now(), along(convertToNodeSpace(touch.location))}};
    return true;
}

void ScrollView::drag(const Touch& touch) {
    const float place = along(convertToNodeSpace(touch.location));
    float step = place - along(convertToNodeSpace(touch.previousLocation));
    samples_.push_back({Clock::now(), place});
    // Two samples stay however old they are, so that a slow drag still has a distance to measure.
    while (samples_.size() > 2 && Clock::now() - samples_.front().time > kSpeedWindow) {
        samples_.pop_front();
    }
    if (!dragging_) {
        // The first step that counts covers the whole way from the start: a finger at 3, 6 and
        // then 9 points moves the container by nothing, nothing and 9.
        step = place - along(convertToNodeSpace(touch.startLocation));
        if (std::abs(step) < kDragThreshold) {
            return;
        }
        dragging_ = true;
        EventDispatcher::get().takeOverTouch(touch.id, listener_);
    }
    moveTo(offset() + step * (overshoot() == 0 ? 1 : kOvershootResistance));
}

void ScrollView::release(const Touch& touch, bool cancelled) {
    // Holds the view until the end, in case a tap's handler drops the last other reference to it.
    const Ptr<ScrollView> self = this;
    held_ = false;
    speed_ = dragging_ && !cancelled ? fingerSpeed() : 0;
    // Needed even at speed 0, because `glide` also springs the container back from past an end.
    container_->schedule(kGlideKey, 0, std::bind_front(&ScrollView::glide, this));
    // `dragging_` only tells of movement along the axis; the distance also rules out a finger that
    // slid across it.
    if (!cancelled && !dragging_ && touch.location.distanceTo(touch.startLocation) < kDragThreshold) {
        didTap(touch.location);
    }
}

// Relies on the sample that `press` stores. Time counts up to now, not to the last sample, so a
// short pause lowers the speed: 50 points in 0.1 seconds give 500.
float ScrollView::fingerSpeed() const {
    const float seconds = std::chrono::duration<float>(Clock::now() - samples_.front().time).count();
    if (seconds <= 0 || Clock::now() - samples_.back().time > kSpeedWindow) {
        return 0;
    }
    return std::clamp((samples_.back().place - samples_.front().place) / seconds, -kTopSpeed, kTopSpeed);
}

void ScrollView::glide(float seconds) {
    const float past = overshoot();
    const float friction = past == 0 ? kFriction : kFrictionPastTheEnd;
    const float slowed = speed_ * std::exp(-friction * seconds);
    // The first term is the exact distance covered while the speed decays, so it hardly depends on
    // the frame rate: 600 points a second at friction 3 carry 200 points in all. The second takes
    // back a share of the overshoot, about a fifth in a sixtieth of a second.
    const float travel = (speed_ - slowed) / friction - past * (1 - std::exp(-kSpringBack * seconds));
    speed_ = slowed;
    if (std::abs(speed_) < kRestingSpeed && std::abs(past) < kRestingOvershoot) {
        stopMoving();
        // Lands exactly on the end, leaving no fraction of a point as overshoot.
        if (past != 0) {
            moveTo(past > 0 ? 0 : lowestOffset());
        }
        return;
    }
    moveTo(offset() + travel);
}

void ScrollView::stopMoving() {
    speed_ = 0;
    container_->unschedule(kGlideKey);
    container_->stopAllActions();
}

}  // namespace Engine
