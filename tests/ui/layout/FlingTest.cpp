/*
 * Plays swipes into a scroll behaviour on a clock moved by hand and checks the steps it reports
 * while slowing down. The callback collects them in steps_, which a swipe empties first, so an
 * expectation sees only what followed the latest swipe.
 */
#include <algorithm>
#include <numeric>

#include "engine/base/Clock.h"
#include "support/engine/EngineTest.h"
#include "ui/layout/AcceleratedScrollBehavior.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Vec2;
using testing::Each;
using testing::IsEmpty;

class Fling : public EngineTest {
protected:
    /// Points a millisecond, each millisecond, on a screen 568 wide.
    static constexpr float kBraking = 0.001704F;

    Fling() : EngineTest({568, 320}) { scroll(AcceleratedScrollDirection::Horizontal); }

    void scroll(AcceleratedScrollDirection direction) {
        behavior_ = AcceleratedScrollBehavior::create(
            scene(), [this](float step) { steps_.push_back(step); }, direction);
        stepFrames();
    }

    // Each move counts as a displacement, not a place: two moves of 2 points, 10 ms each, make 4
    // points in 20 ms, a speed of 0.2.
    void swipe(const std::vector<Vec2>& moves, int millisecondsEach = 10) {
        steps_.clear();
        behavior_->onTouchesBegan({{}}, event_);
        for (const Vec2 move : moves) {
            Engine::Clock::advanceByHand(std::chrono::milliseconds(millisecondsEach));
            behavior_->onTouchesMoved({{.location = move}}, event_);
        }
        behavior_->onTouchesEnded({{}}, event_);
    }

    // The fastest fling here takes 4.544 / 0.001704, about 2667 ms, to stop, so three seconds are
    // enough.
    float distanceToRest() {
        stepSeconds(3);
        const std::size_t count = steps_.size();
        stepFrames(2);
        EXPECT_EQ(steps_.size(), count) << "still moving";
        return std::accumulate(steps_.begin(), steps_.end(), 0.0F);
    }

    Engine::Ptr<AcceleratedScrollBehavior> behavior_;
    Engine::Event event_;
    std::vector<float> steps_;
};

TEST_F(Fling, SlowsToRestWithoutAStepBack) {
    // 500 points in 10 ms would be a speed of 50, but it is held to 4.544.
    const std::pair<float, float> moveAndSpeed[] = {{2, 0.2F}, {10, 1}, {40, 4}, {500, 4.544F}};
    for (const auto& [move, speed] : moveAndSpeed) {
        swipe({{move, 0}, {move, 0}});
        EXPECT_NEAR(distanceToRest(), speed * speed / (2 * kBraking), 0.1) << move;
        EXPECT_THAT(steps_, Each(testing::Ge(0))) << move;
        EXPECT_TRUE(std::ranges::is_sorted(steps_, std::greater())) << move;
    }
}

TEST_F(Fling, FollowsTheLastFiveMovesAlongItsAxis) {
    scroll(AcceleratedScrollDirection::Vertical);
    // The last five moves add up to -50 points in 50 ms, a speed of -1. Counting the first would
    // turn the sign, and the 90s lie across the axis.
    swipe({{0, 300}, {90, -30}, {90, -5}, {90, -5}, {90, -5}, {90, -5}});
    EXPECT_NEAR(distanceToRest(), -1 / (2 * kBraking), 0.1);
}

TEST_F(Fling, NeedsAMeasurableMovement) {
    // No move at all, 100 points within only 4 ms, and 0.9 points along the axis with 80 across
    // it.
    const std::pair<std::vector<Vec2>, int> cases[] = {{{}, 10}, {{{50, 0}, {50, 0}}, 2}, {{{0.9F, 80}}, 10}};
    for (const auto& [moves, milliseconds] : cases) {
        swipe(moves, milliseconds);
        stepFrames(3);
        EXPECT_THAT(steps_, IsEmpty());
    }
}

TEST_F(Fling, StopsAtANewTouchAndWithItsBehaviour) {
    swipe({{30, 0}});
    stepFrames(3);
    EXPECT_EQ(steps_.size(), 3U);
    swipe({});
    stepFrames(3);
    EXPECT_THAT(steps_, IsEmpty());

    swipe({{30, 0}});
    behavior_ = nullptr;
    stepFrames(3);
    EXPECT_THAT(steps_, IsEmpty());
}

}  // namespace
}  // namespace ZanuApp::Controls
