#pragma once

#include <deque>

#include "engine/base/Clock.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace Engine {

class ScrollView;

enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// A window onto a larger container, which one finger drags along one axis, with inertia and bounce. What lies
/// outside the window is neither drawn nor touched. A drag cancels the touch for the controls in the container.
class ScrollView : public Node {
public:
    static ScrollView* create(Size viewSize, ScrollDirection direction);
    ScrollView(Size viewSize, ScrollDirection direction);

    /// The parent of everything that scrolls.
    Node* container() const { return container_; }
    /// The container is never smaller than the view. Resizing keeps its top left corner where it is, if it can.
    void setContainerSize(Size size);

    /// Where the container's bottom left corner stands: (0, 0) at its left or bottom end, and negative from there.
    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset);
    /// Eases to a place between the left or top end, 0, and the other, 100.
    void scrollToPercent(float percent, float seconds);

    ScrollDirection direction() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;
    bool clipsChildren() const override { return true; }

protected:
    virtual void didScroll();
    /// A finger went down and up without dragging.
    virtual void didTap(Vec2 /*location*/) {}

    float along(Vec2 point) const { return direction_ == ScrollDirection::Horizontal ? point.x : point.y; }
    float along(Size size) const { return along(Vec2{size.width, size.height}); }

private:
    struct Sample {
        Clock::TimePoint time;
        float place;
    };

    float offset() const { return along(contentOffset()); }
    float lowestOffset() const { return along(contentSize()) - along(container_->contentSize()); }
    float overshoot() const;
    void moveTo(float offset);

    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch, bool cancelled);
    float fingerSpeed() const;
    void glide(float seconds);
    void stopMoving();

    ScrollDirection direction_;
    Node* container_;
    /// Lies above the container, so that the view hears a touch before any control can swallow it.
    Node* touchCover_;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounces_ = false;

    ListenerId listener_ = kNoListener;
    bool held_ = false;
    bool dragging_ = false;
    std::deque<Sample> samples_;
    /// Points a second.
    float speed_ = 0;
};

}  // namespace Engine
