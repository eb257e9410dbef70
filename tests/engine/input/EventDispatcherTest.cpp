/*
 * Plays touches, keys and custom events into the event dispatcher and checks who hears them, and
 * in what order. The fixture's listeners append words to one shared list, heard_, and the tests
 * compare that list with the sequence they expect. Most listeners hang on a node, so the scene's
 * layout and the node's life decide when they are called; the last test ranks them by number
 * instead.
 */
#include "engine/input/EventDispatcher.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kSomewhere{50, 50};

class Dispatch : public EngineTest {
protected:
    // Takes any arguments, so one helper serves touch, key and custom callbacks alike.
    auto noting(const std::string& line) {
        return [this, line](auto&&...) { heard_.push_back(line); };
    }

    Node* toucher(Node* parent, int z, const std::string& name, bool claims, bool swallows = false) {
        Node* node = Node::create();
        parent->addChild(node, z);
        const auto began = [this, name, claims](const Touch&) {
            heard_.push_back(name);
            return claims;
        };
        events_.add(TouchListener{swallows, began, noting(name + " moved"), noting(name + " ended"),
                                  noting(name + " cancelled")},
                    node);
        return node;
    }

    void listenToAll() {
        events_.add(AllTouchesListener{noting("all"), {}, noting("all ended")}, show(Node::create()));
    }

    EventDispatcher& events_ = EventDispatcher::get();
    std::vector<std::string> heard_;
};

TEST_F(Dispatch, TouchesGoTopmostFirstAndLaterPhasesOnlyToClaimants) {
    // A z order ranks siblings only: "child" has 9 but sits inside "parent" at 0, so "top" at 1
    // still goes first, and "under" at -1 comes after its own parent.
    Node* parent = toucher(scene(), 0, "parent", true);
    toucher(scene(), 1, "top", false);
    toucher(parent, -1, "under", false);
    toucher(parent, 9, "child", true);
    listenToAll();
    tap(kSomewhere);
    EXPECT_THAT(heard_,
                ElementsAre("top", "child", "parent", "under", "all", "child ended", "parent ended", "all ended"));
}

TEST_F(Dispatch, ASwallowedTouchStaysHiddenEvenWhenItsClaimantGoes) {
    toucher(scene(), 0, "behind", true);
    // Both nodes have z 0, so the one added later is in front. Its claim swallows the touch, and
    // removing it must not pass the release on to the others.
    Node* front = toucher(scene(), 0, "front", true, true);
    listenToAll();
    press(kSomewhere);
    front->removeFromParent();
    release();
    EXPECT_THAT(heard_, ElementsAre("front"));
}

TEST_F(Dispatch, EachFingerHasItsOwnClaimAndTheBackgroundCancelsThemAll) {
    toucher(scene(), 0, "a", true);
    press(kSomewhere, 1);
    press(kSomewhere, 2);
    // Only the second finger moves, hence one "a moved" but two cancellations. The later release
    // finds no claim left to end.
    moveTo({60, 60}, 2);
    enterBackground();
    enterForeground();
    release(1);
    EXPECT_THAT(heard_, ElementsAre("a", "a", "a moved", "a cancelled", "a cancelled"));
}

TEST_F(Dispatch, AListenerMayDispatchRemoveAndAddFromInsideADispatch) {
    Node* victim = toucher(scene(), 0, "victim", true);
    events_.add(CustomListener{"ping", noting("ping")}, scene());
    events_.add(CustomListener{"other", noting("other")}, scene());
    Node* meddler = show(Node::create());
    const auto meddle = [&](const Touch&) {
        // Added last, the meddler is asked before the victim, which is gone by its turn. The
        // meddler's own claim goes with its node, so no "meddler ended" follows.
        victim->removeFromParent();
        meddler->removeFromParent();
        toucher(scene(), -1, "latecomer", false);
        events_.dispatchCustomEvent("ping");
        return true;
    };
    events_.add(TouchListener{.onBegan = meddle, .onEnded = noting("meddler ended")}, meddler);
    stepFrames();
    tap(kSomewhere);
    EXPECT_THAT(heard_, ElementsAre("ping"));
}

TEST_F(Dispatch, ATouchCancelledFromInsideItsOwnDispatchEndsForEveryClaimantAndGoesNoFurther) {
    toucher(scene(), 0, "behind", true);
    listenToAll();
    bool cancelsAtOnce = true;
    const auto began = [&](const Touch&) {
        if (cancelsAtOnce) {
            events_.cancelAllTouches();
        }
        return true;
    };
    events_.add(TouchListener{.onBegan = began,
                              .onMoved = [&](const Touch&) { events_.cancelAllTouches(); },
                              .onCancelled = noting("front cancelled")},
                show(Node::create()));
    tap(kSomewhere);
    EXPECT_THAT(heard_, ElementsAre("front cancelled"));

    heard_.clear();
    cancelsAtOnce = false;
    // This time all begin normally and the first move cancels. The front node gets that move
    // first, so "behind moved" is never heard.
    drag(kSomewhere, {60, 60});
    EXPECT_THAT(heard_, ElementsAre("behind", "all", "front cancelled", "behind cancelled"));
}

TEST_F(Dispatch, AListenerWaitsUntilItsNodeRunsAndGoesWithItsCleanUp) {
    // The Ptr keeps the node alive while it is outside the scene.
    const Ptr<Node> node = Node::create();
    events_.add(TouchListener{.onBegan = [this](const Touch&) { return heard_.emplace_back("touched"), true; }}, node);
    events_.add(KeyListener{.onReleased = noting("key")}, node);
    tap(kSomewhere);
    pressBack();
    EXPECT_THAT(heard_, ElementsAre());

    show(node.get());
    tap(kSomewhere);
    pressBack();
    // Passing false skips the clean-up: the listeners fall silent but wake when the node is shown
    // again. The plain removal further down loses them for good.
    node->removeFromParent(false);
    pressBack();
    show(node.get());
    pressBack();
    EXPECT_THAT(heard_, ElementsAre("touched", "key", "key"));

    node->removeFromParent();
    show(node.get());
    tap(kSomewhere);
    pressBack();
    EXPECT_THAT(heard_, ElementsAre("touched", "key", "key"));
}

TEST_F(Dispatch, FixedPrioritiesAreServedLowestFirstUntilOneStopsTheEvent) {
    // Added in falling order, so that the result can only come from the numbers.
    events_.addWithPriority(KeyListener{.onReleased = noting("120")}, 120);
    const ListenerId stopper =
        events_.addWithPriority(KeyListener{.onReleased = [](Key, Event& event) { event.stop(); }}, 119);
    events_.addWithPriority(KeyListener{.onReleased = noting("118")}, 118);
    pressBack();
    events_.remove(stopper);
    pressBack();
    EXPECT_THAT(heard_, ElementsAre("118", "118", "120"));
}

}  // namespace
}  // namespace Engine
