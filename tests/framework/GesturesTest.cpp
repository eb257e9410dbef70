/*
 * Pins down the limits between taps, double taps, long taps and swipes on a gesture layer. A
 * recording subclass writes down each gesture it is told of, and the fixture feeds it touches,
 * either through the usual touch helpers or straight through the event dispatcher. A tap is
 * reported only after a wait for a possible second one, so results are read through outcome(),
 * which lets that time pass first. Reading also clears the record, which keeps the cases apart.
 */
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "framework/gestures/XTLayer.h"
#include "support/core/CoreTest.h"

namespace {

using Engine::TouchPhase;
using Engine::Vec2;
using testing::ElementsAre;
using ZanuApp::Controls::XTLayer;

// Gestures are joined into one string, so a gesture told twice or an unexpected extra one makes
// the comparison fail.
class Recorder : public XTLayer {
public:
    std::string heard;
    Vec2 point;
    float speed = 0;

    void xtTapGesture(Vec2 at) override { note("tap", at); }
    void xtDoubleTapGesture(Vec2 at) override { note("double", at); }
    void xtLongTapGesture(Vec2 at) override { note("long", at); }
    void xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float swipeSpeed) override {
        // The names stand in the order of the enumerators' values, 0 to 3; at() throws for a value
        // beyond them.
        heard += std::array{"right", "left", "down", "up"}.at(static_cast<std::size_t>(direction));
        speed = swipeSpeed;
    }

private:
    void note(const char* gesture, Vec2 at) {
        heard += gesture;
        point = at;
    }
};

/// A 100 point square in the corner of a window of 1000 x 500.
class Gestures : public CoreTest {
protected:
    Gestures() : CoreTest({1000, 500}), layer_(show(Engine::makePooled<Recorder>())) {
        layer_->setContentSize({100, 100});
    }

    /// What the layer makes of a touch that reports no move on its way.
    std::string stroke(Vec2 travel, int milliseconds) {
        constexpr Vec2 kStart{500, 250};
        Engine::EventDispatcher::get().dispatchTouch(TouchPhase::Began, 0, kStart);
        // The clock jumps without a frame being run, which makes the duration exact to the
        // millisecond.
        Engine::Clock::advanceByHand(std::chrono::milliseconds(milliseconds));
        Engine::EventDispatcher::get().dispatchTouch(TouchPhase::Ended, 0, kStart + travel);
        return outcome();
    }

    std::string outcome() {
        // Longer than the quarter second for which a tap is held back.
        stepSeconds(0.3F);
        return std::exchange(layer_->heard, "");
    }

    Recorder* layer_;
};

TEST_F(Gestures, SwipesAndLongTapsHoldAtTheirThresholds) {
    struct Case {
        Vec2 travel;
        int milliseconds;
        const char* gesture;
    };
    // A swipe needs more than 300 points across or more than 150 up or down, in less than 500 ms,
    // along the axis with the longer travel. So {200, 199} stays a tap although 199 is more than
    // 150, and so does {400, 400}, where neither axis leads. A press counts as long from 2000 ms
    // on.
    for (const auto& [travel, milliseconds, gesture] :
         {Case{{301, 0}, 499, "right"}, Case{{-301, 0}, 0, "left"}, Case{{300, 0}, 100, "tap"},
          Case{{301, 0}, 500, "tap"}, Case{{0, 151}, 100, "up"}, Case{{0, 150}, 100, "tap"},
          Case{{200, 199}, 100, "tap"}, Case{{400, 400}, 100, "tap"}, Case{{}, 1999, "tap"}, Case{{}, 2000, "long"},
          Case{{10, -200}, 100, "down"}}) {
        EXPECT_EQ(stroke(travel, milliseconds), gesture) << travel.x << ", " << travel.y << " in " << milliseconds;
    }
    // The last case moved 200 points down in 100 ms, which is 2 points per millisecond; the 10
    // points sideways do not count.
    EXPECT_EQ(layer_->speed, 2);
}

TEST_F(Gestures, AMoveOfMoreThanFivePointsCancelsTheTap) {
    std::vector<std::string> outcomes;
    // The limit holds for each axis by itself: {5, -5} is about 7 points long and still a tap.
    for (const Vec2 step : {Vec2{5, -5}, Vec2{5.01F, 0}, Vec2{0, -5.01F}, Vec2{}}) {
        drag({200, 200}, Vec2{200, 200} + step, 1);
        outcomes.push_back(outcome());
    }
    EXPECT_THAT(outcomes, ElementsAre("tap", "", "", "tap"));
}

TEST_F(Gestures, ATapWaitsAQuarterSecondForAnother) {
    tap({200, 200});
    stepFrames(13);
    EXPECT_EQ(layer_->heard, "");
    stepFrames();
    EXPECT_EQ(outcome(), "tap");

    for (const float x : {200, 210, 220}) {
        tap({x, 200});
    }
    // Three quick taps make one double tap and no further tap, reported where the last finger
    // landed.
    EXPECT_EQ(outcome(), "double");
    EXPECT_EQ(layer_->point, (Vec2{220, 200}));
}

TEST_F(Gestures, EveryLayerHearsEveryTouchWhereverItLands) {
    Recorder* const neighbour = show(Engine::makePooled<Recorder>());
    neighbour->setContentSize({100, 100});
    neighbour->setPosition({200, 0});
    tap({50, 50});
    EXPECT_EQ(outcome(), "tap");
    EXPECT_EQ(neighbour->heard, "tap");
    // Points arrive in the layer's own coordinates: 50 - 200 = -150, well outside its box.
    EXPECT_EQ(neighbour->point, (Vec2{-150, 50}));
}

TEST_F(Gestures, APressShrinksTheLayerUntilItEndsInsideOrIsTakenAway) {
    press({50, 50});
    moveTo({150, 50});
    release();
    outcome();
    // Released outside its 100 points, the layer stays shrunk until a touch ends inside it. How
    // far it shrinks depends on its size: to 0.995 here, to 0.97 at a width of 190.
    EXPECT_FLOAT_EQ(layer_->scale(), 0.995F);
    tap({50, 50});
    outcome();
    EXPECT_FLOAT_EQ(layer_->scale(), 1);

    layer_->setContentSize({190, 100});
    press({50, 50});
    outcome();
    EXPECT_FLOAT_EQ(layer_->scale(), 0.97F);
    cancel();
    EXPECT_EQ(outcome(), "");
    EXPECT_FLOAT_EQ(layer_->scale(), 1);
}

}  // namespace
