/*
 * Steps a node through timed actions by hand and checks where it ends up and how often a callback
 * ran. Each test puts a counting action behind or beside the one under test, so `calls_` shows
 * both that it finished and that nothing ran after a stop or a removal.
 */
#include "engine/actions/Actions.h"
#include "support/engine/EngineTest.h"

namespace Engine::Actions {
namespace {

class RunningActions : public EngineTest {
protected:
    ActionPtr count() {
        return call([this] { ++calls_; });
    }

    Ptr<Node> node_ = show(Node::create());
    int calls_ = 0;
};

TEST_F(RunningActions, ASequenceKeepsTimeAcrossItsSteps) {
    // Eight moves of 0.025 s last 0.2 s, or 12 frames at sixty a second. If each step dropped its
    // leftover time, it would take two whole frames, 16 in all.
    node_->runAction(sequence(repeat(moveBy(0.025F, {10, 0}), 8), count()));
    stepFrames(11);
    EXPECT_EQ(calls_, 0);
    stepFrames();
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(node_->position(), (Vec2{80, 0}));
    EXPECT_EQ(node_->runningActionCount(), 0);
}

TEST_F(RunningActions, ASpawnEndsWithItsLongestPartAndMovesAddUp) {
    node_->setRotation(350);
    node_->runAction(sequence(
        spawn(moveBy(0.5F, {30, 0}), moveBy(1, {0, 60}), scaleTo(1, 3), fadeOut(0.25F), rotateTo(1, 10)), count()));
    stepSeconds(0.5F);
    EXPECT_LT(node_->position().distanceTo({30, 30}), 0.01);
    EXPECT_NEAR(node_->scale(), 2, 0.01);
    // The turn from 350 to 10 takes the short way, through 0 at half time; the long way would be
    // at 180.
    EXPECT_NEAR(node_->rotation(), 0, 0.01);
    EXPECT_EQ(node_->opacity(), 0);
    EXPECT_EQ(calls_, 0);
    stepSeconds(0.5F);
    EXPECT_EQ(calls_, 1);
}

TEST_F(RunningActions, AReversedCurveLeadsBackTheSameWay) {
    const Bezier curve{{0, 80}, {40, 80}, {100, 0}};
    node_->runAction(repeatForever(sequence(bezierBy(1, curve), bezierBy(1, curve.reversed()))));
    stepSeconds(0.25F);
    const Vec2 onTheWayOut = node_->position();
    stepSeconds(1.5F);
    // After 1.75 s the way back is three quarters done, which is the point passed at 0.25 s.
    EXPECT_LT(node_->position().distanceTo(onTheWayOut), 0.05);
    EXPECT_NEAR(onTheWayOut.y, 45, 0.05);
}

TEST_F(RunningActions, ACallbackMayStopItsOwnSequenceOrDestroyItsNode) {
    node_->runAction(sequence(call([this] { node_->stopAllActions(); }), count()));
    const Weak<Node> doomed = show(Node::create());
    doomed->runAction(sequence(delay(0.1F), removeSelf(), count()));
    doomed->runAction(sequence(delay(0.1F), count()));
    stepSeconds(0.2F);
    // The second sequence falls due together with the removal and must not count either.
    EXPECT_EQ(calls_, 0);
    EXPECT_FALSE(doomed);
}

TEST_F(RunningActions, WaitWhileTheNodeIsOffTheSceneAndGoWithItsCleanUp) {
    node_->removeFromParent();
    node_->runAction(count());
    node_->schedule("tick", 0.1F, [this](float) { calls_ += 10; });
    stepSeconds(1);
    EXPECT_EQ(calls_, 0);

    show(node_.get());
    stepSeconds(0.2F);
    // One call from the action and two ticks of 10. Both had waited for the scene.
    EXPECT_EQ(calls_, 21);

    node_->stopAllActions();
    stepSeconds(0.1F);
    EXPECT_EQ(calls_, 31);
    node_->removeFromParent();
    show(node_.get());
    stepSeconds(1);
    EXPECT_EQ(calls_, 31);
}

TEST_F(RunningActions, AnEndlessRepeatOfNothingGivesTheFrameBack) {
    node_->runAction(repeatForever(count()));
    // Returning from this call is the real test, as an action without duration could repeat within
    // one frame for ever.
    stepFrames();
    EXPECT_GT(calls_, 0);
}

}  // namespace
}  // namespace Engine::Actions
