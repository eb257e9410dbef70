/*
 * Checks how nodes and scenes live, draw and map coordinates. Most tests on order use nodes that
 * write each step of their life into a diary shared by the fixture, then step frames and compare
 * the lines. Scene changes take effect in a later frame, so a test asks for one, steps, and only
 * then looks. The diary must outlive the nodes, because their destructors still write to it. The
 * last test works on a View of its own and needs no stage.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/View.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes the steps of its life into a diary.
template <class Base>
class Diarist : public Base {
public:
    // Keeps a reference to the diary, not a copy. The name goes through this-> because Base is a
    // template parameter.
    Diarist(std::string name, Diary& diary) : diary_(diary) { this->setName(std::move(name)); }
    ~Diarist() override { note("destroyed"); }

    // In each step the base class goes first, so whatever it sets off is in the diary before this
    // node's own line.
    void onEnter() override {
        Base::onEnter();
        note("enters");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        note("settles");
    }
    void onExit() override {
        Base::onExit();
        note("exits");
    }
    void cleanup() override {
        Base::cleanup();
        note("cleans up");
    }

protected:
    // Puts nothing on the screen. Only the order of the calls matters.
    void draw(Renderer&, const Affine&) override { note("draws"); }

private:
    void note(const std::string& step) { diary_.push_back(this->name() + " " + step); }

    Diary& diary_;
};

class SceneGraph : public EngineTest {
protected:
    // Runs before the members are destroyed, so that scenes still on the stage can write their
    // last lines into diary_.
    ~SceneGraph() override { Stage::get().clear(); }

    Node* node(const std::string& name) { return makePooled<Diarist<Node>>(name, diary_); }
    void changeTo(const std::string& name) { Stage::get().replaceScene(newScene(name)); }
    Scene* newScene(const std::string& name) { return makePooled<Diarist<Scene>>(name, diary_); }
    void transitionTo(const std::string& name) {
        auto* transition = makePooled<TransitionScene>(1.0F, newScene(name));
        // The transition doesn't end by itself here: this action calls finish() after one second,
        // the same time as the transition is given.
        transition->runAction(Actions::after(1, [transition] { transition->finish(); }));
        Stage::get().replaceScene(transition);
    }
    Diary lifeSinceLastLook() {
        // Lines about drawing depend on how many frames are drawn, so they are dropped before the
        // diary is compared and emptied.
        std::erase_if(diary_, [](const std::string& line) { return line.ends_with("draws"); });
        return std::exchange(diary_, {});
    }

    Diary diary_;
};

TEST_F(SceneGraph, AnObjectLivesUntilTheFrameEndsUnlessHeld) {
    scene();
    // Held by nothing but the pool, which lets go at the end of the frame.
    const Weak<Node> loose = Node::create();
    Ptr<Node> holder = Node::create();
    const Weak<Node> held = holder.get();
    EXPECT_TRUE(loose);
    stepFrames();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(held);
    // The pool has let go already, so dropping the last holder destroys the node at once, without
    // another frame.
    holder = nullptr;
    EXPECT_FALSE(held);
}

TEST_F(SceneGraph, DrawsByZThenArrivalWithNegativeZBeforeTheParent) {
    Node* parent = show(node("parent"));
    Node* raised = node("raised");
    parent->addChild(node("top"), 1);
    parent->addChild(raised);
    parent->addChild(node("level"));
    parent->addChild(node("under"), -1);
    // Setting the order again, even to the 0 it already has, counts as a new arrival and puts the
    // node behind "level".
    raised->setLocalZOrder(0);
    diary_.clear();
    stepFrames();
    pixelAt({1, 1});
    // Keeps one line for each of the five nodes, as further drawing repeats them. A shorter diary
    // would be filled with empty lines and fail.
    diary_.resize(5);
    EXPECT_THAT(diary_, ElementsAre("under draws", "parent draws", "level draws", "raised draws", "top draws"));
}

TEST_F(SceneGraph, TurnsClockwiseAndScalesAboutTheAnchor) {
    Node* box = show(Node::create());
    box->setContentSize({40, 20});
    box->setAnchorPoint(kAnchorCentre);
    box->setPosition({100, 100});
    box->setScale(2);
    // Scaled to 80 x 40 about its centre at (100, 100), so it starts at (60, 80).
    EXPECT_EQ(box->boundingBox(), (Rect{{60, 80}, {80, 40}}));
    EXPECT_TRUE(box->containsWorldPoint({140, 120}));

    box->setRotation(90);
    // The middle of the right edge is 20 from the centre, 40 when scaled. A quarter turn clockwise
    // brings it straight below, to (100, 60).
    EXPECT_LT(box->convertToWorldSpace({40, 10}).distanceTo({100, 60}), 1e-3);
    EXPECT_LT(box->convertToNodeSpace({100, 60}).distanceTo({40, 10}), 1e-3);

    box->setScale(0);
    // At scale 0 the transform has no inverse. The test must answer no, even at the anchor itself.
    EXPECT_FALSE(box->containsWorldPoint({100, 100}));
}

TEST_F(SceneGraph, ColourAndOpacityReachChildrenOnlyWhereTheyCascade) {
    Node* parent = show(Node::create());
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(51);
    parent->setColor({0, 128, 255});
    // The switch belongs to the parent that passes the value on, and it is off until set.
    EXPECT_EQ(child->displayedColor(), withAlpha(kWhite));
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->displayedColor(), withAlpha(kWhite, 51));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->displayedColor(), (Color4{0, 128, 255, 51}));
    EXPECT_EQ(grandchild->displayedColor(), withAlpha(kWhite));
    child->setCascadeColorEnabled(true);
    // The child hands on the colour it got from its own parent. Its opacity switch is still off,
    // so the alpha stays 255 and not 51.
    EXPECT_EQ(grandchild->displayedColor(), (Color4{0, 128, 255, 255}));
}

TEST_F(SceneGraph, LayersFillTheWindowAndStandByTheirCornerUnlessToldToHonourTheAnchor) {
    View::get().setDesignResolution({568, 320}, ResolutionPolicy::FixedHeight);
    const Size window = View::get().windowSize();
    Layer* layer = Layer::create();
    EXPECT_EQ(Scene::create()->contentSize(), window);
    EXPECT_EQ(layer->contentSize(), window);

    layer->setPosition({10, 20});
    EXPECT_EQ(layer->boundingBox(), (Rect{{10, 20}, window}));
    layer->setIgnoreAnchorForPosition(false);
    // Now the anchor stands at the position, and for a layer that is the centre.
    EXPECT_EQ(layer->boundingBox().centre(), (Vec2{10, 20}));
    EXPECT_EQ(Node::create()->anchorPoint(), kAnchorBottomLeft);
}

TEST_F(SceneGraph, ChildrenMayComeAndGoDuringEntryAndExit) {
    struct Fickle : Node {
        void onEnter() override {
            Node::onEnter();
            // Removes a sibling that hasn't entered yet while the parent is still bringing its
            // children in. It must then never enter, only clean up.
            parent()->removeChild(parent()->childByName("doomed"));
            parent()->addChild(newcomer);
        }
        void onExit() override {
            Node::onExit();
            parent()->removeChild(newcomer);
            // Joins a parent that is already leaving, so it must never enter, but is still cleaned
            // up and destroyed with the parent.
            parent()->addChild(latecomer);
        }
        Node* newcomer = nullptr;
        Ptr<Node> latecomer;  // it waits a frame for its turn
    };
    scene();
    auto* fickle = makePooled<Fickle>();
    fickle->newcomer = node("newcomer");
    fickle->latecomer = node("latecomer");
    Node* parent = Node::create();
    parent->addChild(fickle);
    parent->addChild(node("doomed"));
    show(parent);
    EXPECT_THAT(lifeSinceLastLook(), ElementsAre("doomed cleans up", "newcomer enters", "newcomer settles"));

    stepFrames();
    parent->removeFromParent();
    stepFrames();
    EXPECT_THAT(lifeSinceLastLook(), ElementsAre("doomed destroyed", "newcomer exits", "newcomer cleans up",
                                                 "newcomer destroyed", "latecomer cleans up", "latecomer destroyed"));
}

TEST_F(SceneGraph, TheOldSceneIsDestroyedBeforeTheLastOneAskedForEnters) {
    changeTo("old");
    stepFrames();
    lifeSinceLastLook();

    changeTo("overtaken");
    changeTo("new");
    // Asking for a scene changes nothing until the next frame.
    EXPECT_THAT(lifeSinceLastLook(), ElementsAre());
    stepFrames();
    // The overtaken scene never enters, so it has nothing to exit or clean up.
    EXPECT_THAT(lifeSinceLastLook(), ElementsAre("old exits", "old cleans up", "old destroyed", "overtaken destroyed",
                                                 "new enters", "new settles"));
}

TEST_F(SceneGraph, ATransitionRunsBothScenesUntilItFinishesOrIsOvertaken) {
    changeTo("a");
    stepFrames();
    lifeSinceLastLook();

    transitionTo("b");
    stepSeconds(0.5F);
    // Halfway through, the new scene has entered but not settled, and the old one hasn't exited.
    EXPECT_THAT(lifeSinceLastLook(), ElementsAre("b enters"));
    stepSeconds(0.6F);
    EXPECT_THAT(lifeSinceLastLook(), ElementsAre("a exits", "a cleans up", "a destroyed", "b settles"));

    transitionTo("c");
    stepSeconds(0.5F);
    // Asked for while the change to "c" is half done. That transition must still let go of both
    // "b" and "c".
    transitionTo("d");
    stepSeconds(2);
    EXPECT_EQ(Stage::get().runningScene()->name(), "d");
    // Fixes which steps must happen but leaves their order open.
    EXPECT_THAT(lifeSinceLastLook(), testing::IsSupersetOf({"b destroyed", "c exits", "c destroyed", "d settles"}));
}

TEST(ViewPolicies, MapPixelsToPoints) {
    View view;
    view.setFrameSize({1280, 800});
    view.setDesignResolution({568, 320}, ResolutionPolicy::FixedHeight);
    // The scale is 800 / 320 = 2.5, so 1280 pixels make 512 points.
    EXPECT_EQ(view.windowSize(), (Size{512, 320}));
    // Pixels count from the top and points from the bottom, so pixel row 0 is the upper edge at
    // 320.
    EXPECT_EQ(view.pointAtPixel({1280, 0}), (Vec2{512, 320}));

    view.setFrameSize({1136, 840});
    view.setDesignResolution({568, 320}, ResolutionPolicy::ShowAll);
    // The smaller of 1136 / 568 = 2 and 840 / 320 = 2.625 wins. The picture is 640 high, with (840
    // - 640) / 2 = 100 above and below.
    EXPECT_EQ(view.viewport(), (Rect{{0, 100}, {1136, 640}}));
    // Row 740 is 100 + 640, the lower edge of the viewport, hence y = 0.
    EXPECT_EQ(view.pointAtPixel({20, 740}), (Vec2{10, 0}));
    EXPECT_EQ(view.pixelAtPoint({10, 0}), (Vec2{20, 740}));
}

}  // namespace
}  // namespace Engine
