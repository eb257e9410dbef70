#include <set>

#include "engine/input/EventDispatcher.h"
#include "games/BalloonLayer.h"
#include "games/FloatableSprite.h"
#include "support/app/AppTest.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Vec2;
using Schema::SpriteVelocity;
using namespace testing;

constexpr const char* kRed = "common/balloons/red.png";

class Balloons : public AppTest {
protected:
    Balloons() { openBlankPage(); }

    FloatableSprite* balloonAt(Vec2 position) {
        auto* balloon = show(FloatableSprite::create(kRed));
        balloon->setPosition(position);
        return balloon;
    }
};

TEST_F(Balloons, SeventeenRiseStraightUpEachAtItsOwnSpeed) {
    auto* layer = show(BalloonLayer::create());
    ASSERT_THAT(layer->children(), SizeIs(17));
    std::vector<Vec2> starts;
    for (const auto& balloon : layer->children()) {
        starts.push_back(balloon->position());
    }
    EXPECT_EQ(starts.front(), (Vec2{147, 303}));
    EXPECT_EQ(starts.back(), (Vec2{475, 15}));

    stepFrames(20);
    std::set<float> speeds;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Vec2 step = (layer->children()[i]->position() - starts[i]) / 20;
        EXPECT_EQ(step.x, 0);
        EXPECT_THAT(step.y, AllOf(Ge(0.399F), Le(1.001F)));
        speeds.insert(step.y);
    }
    EXPECT_THAT(speeds, SizeIs(Gt(10)));
}

TEST_F(Balloons, OneThatHasLeftAtTheTopComesBackFromBelow) {
    const auto* balloon = balloonAt({200, 355});
    float bottomBeforeWrap = 0;
    ASSERT_TRUE(stepUntil([&] {
        bottomBeforeWrap = std::max(bottomBeforeWrap, balloon->boundingBox().minY());
        return balloon->position().y < 0;
    }));
    EXPECT_NEAR(bottomBeforeWrap, 320, 2);
    EXPECT_NEAR(balloon->boundingBox().maxY(), 0, 1);
}

TEST_F(Balloons, ATapPopsEveryBalloonUnderItAndTheyRiseAgainUnseen) {
    const Engine::Image emptyPage = screen();
    const auto* first = balloonAt({200, 100});
    const auto* second = balloonAt({210, 110});
    tap({205, 105});
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("ui/balloon_pop.mp3"), EndsWith("ui/balloon_pop.mp3")));
    EXPECT_TRUE(screen() == emptyPage) << "passing the top of the screen";
    stepFrames();
    EXPECT_TRUE(screen() == emptyPage) << "waiting below it";

    stepFrames(10);
    EXPECT_THAT(first->boundingBox().maxY(), AllOf(Gt(3), Lt(12)));
    EXPECT_THAT(second->boundingBox().maxY(), AllOf(Gt(3), Lt(12)));
    EXPECT_EQ(first->position().x, 200);
}

TEST_F(Balloons, OnlyAFingerThatBothLandsAndLiftsOnOnePopsIt) {
    const auto* balloon = balloonAt({200, 100});
    drag({50, 100}, {200, 100}, 3);
    press({200, 70});
    ASSERT_TRUE(stepUntil([&] { return balloon->boundingBox().minY() > 70; }));
    release();
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_F(Balloons, ThePageBeneathStillHearsTouchesAndAMissingImageIsLeftOut) {
    removeAsset(std::string("ipad/") + kRed);
    int touches = 0;
    Engine::EventDispatcher::get().add(Engine::TouchListener{.onBegan = [&](const auto&) { return ++touches > 0; }},
                                       scene());
    auto* layer = show(BalloonLayer::create());
    EXPECT_THAT(layer->children(), SizeIs(16));
    tap({10, 310});
    tap(layer->children()[4]);
    EXPECT_EQ(touches, 2);
    EXPECT_THAT(effectsPlayed(), SizeIs(1));
}

using BalloonLayout = EveryScreenTest;
ON_EVERY_SCREEN(BalloonLayout);

TEST_P(BalloonLayout, TheShadeCoversThePageAndEveryBalloonCanBeReached) {
    launch();
    auto* layer = show(BalloonLayer::create());
    const Engine::Rect window = scene()->worldBox();
    EXPECT_EQ(layer->worldBox(), window);
    for (const auto& balloon : layer->children()) {
        const Engine::Rect box = balloon->worldBox();
        EXPECT_TRUE(box.maxX() >= window.minX() && box.minX() <= window.maxX() && box.maxY() >= window.minY() &&
                    box.minY() <= window.maxY());
    }
    saveScreenshot("balloons_" + screenName());
}

struct Drifter : FloatableSprite {
    Drifter(SpriteVelocity x, SpriteVelocity y) {
        velocityX_ = x;
        velocityY_ = y;
    }
    bool init() { return FloatableSprite::init(kRed); }
};

TEST_F(Balloons, TheKindsOfVelocitySetEachAxis) {
    using enum SpriteVelocity;
    const struct {
        SpriteVelocity x, y;
        Vec2 step;
    } cases[] = {{None, None, {0, 0}},
                 {ConstantSlow, ConstantFastBack, {0.175F, -0.7F}},
                 {ConstantNormalBack, None, {-0.35F, 0}},
                 {RandomSlowBack, ConstantNormal, {-0.175F, 0.35F}}};
    for (const auto& [x, y, step] : cases) {
        auto* sprite = Engine::makePooled<Drifter>(x, y);
        sprite->floatIt();
        EXPECT_EQ(sprite->position(), step);
        EXPECT_EQ(sprite->hasVelocity(), step != Vec2{});
    }

    auto* leftwards = Engine::makePooled<Drifter>(ConstantFastBack, None);
    leftwards->setPosition({-30, 900});
    leftwards->floatIt();
    EXPECT_EQ(leftwards->position(), (Vec2{599, 900}));
}

}  // namespace
}  // namespace ZanuApp::Controls
