/*
 * Steps layer, sprite and page transitions through time and checks position, opacity and ownership
 * at chosen moments. Layer effects move a tagged panel inside the layer, so the fixture builds
 * layers that carry one; a layer without it comes and goes at once. Page turns run through the
 * stage and are judged by image, canvas opacity and screen pixels. The sampling times matter, as
 * several checks sit just before or just after an effect ends.
 */
#include "engine/render/Canvas.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "support/app/AppTest.h"
#include "ui/transitions/TransitionCrossFadeV2.h"
#include "ui/transitions/TransitionUtils.h"

namespace ZanuApp::Common::TransitionUtils {
namespace {

using Engine::Node;
using Engine::Vec2;

constexpr Vec2 kHome{400, 250};

// Compares with a small tolerance, because an animated position carries rounding errors.
MATCHER_P(IsAt, point, "") {
    return arg.distanceTo(point) < 0.01F;
}

class Transition : public AppTest {
protected:
    /// The window is 568 x 320.
    Transition() : AppTest({1024, 768}) { launchOnBlankPage(); }

    static Node* layerWithPanel() {
        Node* const layer = Node::create();
        Node* const panel = Node::create();
        panel->setContentSize({300, 200});
        panel->setPosition(kHome);
        // The tag is how the transitions find the panel.
        layer->addChild(panel, 0, kContentPanelTag);
        return layer;
    }

    Engine::Scene* turnToRedPage() {
        Engine::Scene* const page = Engine::Scene::create();
        page->addChild(Engine::ColorLayer::create({255, 0, 0, 255}));
        Engine::Stage::get().replaceScene(TransitionCrossFadeV2::create(9, page));
        // The stage takes up the new scene when a frame runs, so callers see the transition
        // already in place.
        stepFrames();
        return page;
    }
};

TEST_F(Transition, EachEntranceEndsAtHomeAndItsExitWhereItBegan) {
    struct Case {
        Vec2 away;
        int opacity;
        float exitSeconds;
    };
    // Listed by effect number. Flying starts just out of sight: the panel is 200 high, so from the
    // top it begins at 320+100 = 420 and from below at -100. Sideways it is moved by half its
    // width, 400-150 = 250, or by the window plus that half, 400+568+150 = 1118. The moves of ten
    // points start partly transparent.
    const std::vector<Case> cases{{kHome, 20, 0.5F},       {{400, 420}, 255, 0.5F},  {{400, -100}, 255, 0.5F},
                                  {{250, 250}, 255, 0.5F}, {{1118, 250}, 255, 0.5F}, {{400, 260}, 90, 0.7F},
                                  {{400, 240}, 90, 0.7F},  {{390, 250}, 90, 0.7F},   {{410, 250}, 90, 0.7F},
                                  {{400, -100}, 255, 0.7F}};
    for (int effect = 0; effect < 10; ++effect) {
        SCOPED_TRACE(effect);
        const Case& one = cases[effect];
        // The Ptr keeps the layer, and with it the panel, readable after the scene has let go of
        // them.
        const Engine::Ptr<Node> layer = layerWithPanel();
        const Node* const panel = layer->childByTag(kContentPanelTag);
        AddLayerWithTransitionEffect(scene(), layer, LayerTransitionEffect(effect), 5);
        EXPECT_THAT(panel->position(), IsAt(one.away));
        EXPECT_EQ(panel->opacity(), one.opacity);
        EXPECT_EQ(layer->localZOrder(), 5);
        stepSeconds(0.42F);
        EXPECT_THAT(panel->position(), IsAt(kHome));
        EXPECT_EQ(panel->opacity(), 255);
        EXPECT_FLOAT_EQ(panel->scaleY(), 1);

        // Effects 0 to 9 are entrances, and adding 10 gives the matching exit.
        RemoveLayerWithTransitionEffect(layer, LayerTransitionEffect(effect + 10));
        // The picture must be finished shortly before the end while the layer is still in the
        // scene; the next step of 0.06 crosses the end and sees it removed.
        stepSeconds(one.exitSeconds - 0.03F);
        EXPECT_THAT(panel->position(), IsAt(one.away));
        // Only an effect that came in partly transparent fades the panel itself on the way out.
        EXPECT_EQ(panel->opacity() == 0, one.opacity < 255);
        EXPECT_EQ(layer->opacity(), 0);
        EXPECT_TRUE(layer->isRunning());
        stepSeconds(0.06F);
        EXPECT_EQ(layer->parent(), nullptr);
    }
}

TEST_F(Transition, AnEffectOfTheWrongKindNeitherAddsNorRemovesAndALayerWithoutAPanelJustComesAndGoes) {
    Node* const layer = Node::create();
    AddLayerWithTransitionEffect(scene(), layer, LayerTransitionEffect::FadeOut, 0);
    EXPECT_EQ(layer->parent(), nullptr);
    // The largest int leaves no higher order for a successor, yet the layer that replaces this one
    // must still end up last in the scene.
    AddLayerWithTransitionEffect(scene(), layer, LayerTransitionEffect::FlyInTop, std::numeric_limits<int>::max());
    RemoveLayerWithTransitionEffect(layer, LayerTransitionEffect::FadeIn);
    EXPECT_EQ(layer->parent(), scene());

    Node* const next = Node::create();
    ReplaceLayerWithTransitionEffect(layer, next, LayerTransitionEffect::FadeIn);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(scene()->children().back(), next);
    RemoveLayerWithTransitionEffect(next, LayerTransitionEffect::FlyOutTop);
    EXPECT_EQ(next->parent(), nullptr);
}

TEST_F(Transition, SpritesSlideInAndReplaceOneAnother) {
    Node* const first = Node::create();
    AddSpriteWithTransitionEffect(scene(), first, kHome, 3, SpriteTransitionEffect::FadeOut);
    EXPECT_EQ(first->parent(), nullptr);
    AddSpriteWithTransitionEffect(scene(), first, kHome, 3, SpriteTransitionEffect::SlideInLeft);
    // Starts 20 points to the left of its goal, 400-20 = 380.
    EXPECT_THAT(first->position(), IsAt(Vec2{380, 250}));
    stepSeconds(0.82F);
    EXPECT_EQ(first->opacity(), 255);

    const Engine::Weak<Node> old = first;
    Node* const second = Node::create();
    ReplaceSpriteWithTransitionEffect(first, second, SpriteTransitionEffect::FadeIn);
    // The old sprite is freed by the replacement itself, with no frame stepped in between.
    EXPECT_FALSE(old);
    EXPECT_THAT(second->position(), IsAt(kHome));
    // The new sprite goes one above the order 3 of the old one.
    EXPECT_EQ(second->localZOrder(), 4);
    EXPECT_EQ(second->opacity(), 0);
}

TEST_F(Transition, ThePageTurnPlaysItsFramesOverTheOldPageAndThenTheNew) {
    const Engine::Color4 oldColor = pixelAt({5, 160});
    const Engine::Scene* const page = turnToRedPage();
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre(testing::EndsWith("app/sfx/page_transition.mp3")));
    // Images change every six frames, so half that time puts each look in the middle of an image,
    // away from the change.
    stepSeconds(0.05F);
    EXPECT_EQ(pixelAt({5, 160}), oldColor);
    for (int frame = 1; frame <= 15; ++frame) {
        ASSERT_NE(findByImage("app/tr/page_in/s" + std::to_string(frame) + ".png"), nullptr) << frame;
        // The canvas of the new page stays invisible for images 1 to 7 and is fully opaque from
        // image 8.
        EXPECT_EQ(findAll<Engine::Canvas>().back()->sprite()->opacity(), frame > 7 ? 255 : 0) << frame;
        if (frame == 4 || frame == 12) {
            saveScreenshot("page_turn_" + std::to_string(frame));
        }
        if (frame == 15) {
            EXPECT_EQ(pixelAt({563, 160}), (Engine::Color4{255, 0, 0, 255}));
        }
        stepFrames(6);
    }
    // The transition has handed over: the stage now runs the page itself.
    EXPECT_EQ(scene(), page);
}

TEST_F(Transition, APageTurnThatCannotBeShownStillEnds) {
    Engine::View::get().setDesignResolution({100000, 320}, Engine::ResolutionPolicy::ShowAll);  // too wide for a canvas
    const Engine::Scene* const page = turnToRedPage();
    stepFrames();
    EXPECT_EQ(scene(), page);
}

}  // namespace
}  // namespace ZanuApp::Common::TransitionUtils
