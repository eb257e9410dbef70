/*
 * Samples animations, fades, shapes, particles and hints at known moments and compares them with
 * expected poses or pixels. Most tests put plain nodes on a blank page, start an effect and step
 * the clock, so results depend on elapsed frames and not on real time. Steps add up within a test:
 * later expectations count on the time already spent. Screen colours are chosen far apart to show
 * which shape covers a point.
 */
#include <algorithm>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "support/app/AppTest.h"
#include "ui/effects/Animations.h"
#include "ui/effects/Fades.h"
#include "ui/effects/Hints.h"
#include "ui/effects/Motions.h"
#include "ui/effects/Particles.h"
#include "ui/effects/Shapes.h"

namespace ZanuApp::Common {
namespace {

using Engine::Color4;
using Engine::Node;
using Engine::ParticleSystem;
using Engine::Sprite;
using Engine::Vec2;

constexpr const char* kStar = "common/chrome/stickerboard/star_filled.png";
constexpr Color4 kSky{110, 203, 245, 255};

class Effects : public AppTest {
protected:
    Effects() : AppTest({1136, 640}) { openBlankPage(); }

    // Anchored at the centre, so rotation and scale leave the position alone and offsets can be
    // read directly from it.
    Node* boxAt(Vec2 position, Engine::Size size = {}) {
        Node* node = show(Node::create());
        node->setAnchorPoint(Engine::kAnchorCentre);
        node->setPosition(position);
        node->setContentSize(size);
        return node;
    }
};

// The defaults describe a node at rest; a table entry names just what differs from that.
struct Pose {
    Vec2 offset;
    float rotation = 0;
    float scale = 1;
    int opacity = 255;
};

TEST_F(Effects, MotionsPassThroughTheirPoses) {
    using Start = std::function<void(Node*)>;
    // Wraps an animation chosen by name so that it fits the table beside the plain functions. The
    // trigger "loop" keeps it running for as long as the samples need.
    const auto named = [](const char* name) -> Start {
        return [name](Node* node) { Animations::createAnimation(node, name, "loop", 0); };
    };
    const Start upAndDown = [](Node* node) { DomUtils::upDownEffect(node, 0.5F, 8); };
    const Start pendulum = [](Node* node) { DomUtils::pendulamEffect(node); };
    const Start zoom = [](Node* node) { Utilities::showHintZoom(node, 2); };
    const struct {
        const char* name;
        Start start;
        // Keys are tenths of a second since the start. The map keeps them ascending, which the
        // loop needs because the clock can only go forward. A turn takes five seconds and is not
        // wrapped at 360: at tenth 60 the angle is -360*6/5 = -432. A name that is not recognised,
        // such as "oscillate_animation" with two l's, leaves the node at rest.
        std::map<int, Pose> poseAtTenths;
    } motions[] = {
        {"vibrate", named("vibrate_animation"), {{2, {{-2, 0}}}, {6, {{2, 0}}}, {8, {}}, {10, {{-2, 0}}}}},
        {"oscillate", named("oscilate_animation"), {{5, {{}, -30}}, {15, {{}, 30}}, {20, {}}}},
        {"rotate", named("rotate_animation"), {{25, {{}, -180}}, {60, {{}, -432}}}},
        {"hop", named("hop_animation"), {{5, {{0, 10}}}, {10, {}}, {15, {{0, 10}}}}},
        {"pulse", named("pulse_animation"), {{2, {.scale = 0.9F}}, {4, {}}}},
        {"swing", named("swing_animation"), {{2, {{}, -30}}, {4, {}}}},
        {"float", named("float_animation"), {{7, {}}}},
        {"unknown", named("oscillate_animation"), {{7, {}}}},
        {"pendulum", pendulum, {{15, {{}, -2}}, {30, {{}, 2}}, {45, {{}, -2}}}},
        {"to and fro", DomUtils::toAndFroEffect, {{15, {{-3, 0}}}, {30, {{3, 0}}}}},
        {"up and down", upAndDown, {{5, {{0, 8}}}, {10, {}}}},
        {"glow", DomUtils::glowEffect, {{15, {.opacity = 200}}, {30, {}}}},
        {"pulse effect", DomUtils::pulseEffect, {{5, {.scale = 1.1F, .opacity = 200}}, {10, {}}}},
        {"zoom hint", zoom, {{15, {.scale = 1.1F}}, {25, {}}}},
        {"tilt hint", Utilities::showHintTilt, {{15, {{}, 10, 1, 99}}, {30, {}}, {45, {{}, -10, 1, 99}}, {125, {}}}},
    };
    constexpr Vec2 kHome{100, 50};
    for (const auto& [name, start, poseAtTenths] : motions) {
        // A new node for each motion keeps effects from mixing; the earlier nodes go on moving
        // unobserved.
        Node* node = boxAt(kHome);
        start(node);
        int now = 0;
        for (const auto& [tenths, pose] : poseAtTenths) {
            SCOPED_TRACE(testing::Message() << name << " at tenth " << tenths);
            // Steps only the time since the last sample, at six frames to a tenth. For samples at
            // 2, 6, 8 and 10 that makes 12, 24, 12 and 12 frames.
            stepFrames(6 * (tenths - std::exchange(now, tenths)));
            EXPECT_LT(node->position().distanceTo(kHome + pose.offset), 0.05);
            EXPECT_NEAR(node->rotation(), pose.rotation, 0.1);
            EXPECT_NEAR(node->scale(), pose.scale, 0.001);
            EXPECT_NEAR(node->opacity(), pose.opacity, 1);
        }
    }
}

TEST_F(Effects, TheTriggerDecidesHowManyCyclesRun) {
    const struct {
        const char* trigger;
        int count;
        float turns;
    } cases[] = {{"once", 3, 1}, {"onclick", 3, 1}, {"loop", 1, 4}, {"Loop", 2, 2}, {"", 0, 0}, {"", -1, 4}};
    for (const auto& trigger : cases) {
        Animations::rotateAnimationFunc(boxAt({}), trigger.trigger, trigger.count);
    }
    // At five seconds a turn this is time for exactly four, so an endless rotation shows as 4 in
    // the table.
    stepSeconds(20);
    const auto& nodes = scene()->children();
    for (std::size_t index = 0; const auto& trigger : cases) {
        // The boxes are the last children of the scene in the order they were made, so counting
        // back from the end pairs each one with its case.
        EXPECT_NEAR(nodes[nodes.size() - std::size(cases) + index++]->rotation(), -360 * trigger.turns, 0.5)
            << trigger.trigger;
    }
}

TEST_F(Effects, ADriftReachesItsFarEndAndComesHome) {
    Node* once = boxAt({});
    Node* endless = boxAt({});
    Animations::createAnimation(once, Animations::boxAnimation, "once", 0);
    DomUtils::boxMotion(endless);
    stepSeconds(19.5F);
    ASSERT_TRUE(stepUntil([&] { return once->position().distanceTo({85, 65}) < 0.05F; }, 6));
    // A single run ends with no actions left and the node back where it began.
    ASSERT_TRUE(stepUntil([&] { return once->runningActionCount() == 0; }, 26));
    EXPECT_LT(once->position().length(), 0.05);
    stepSeconds(11);
    // The second node was started at the same time and is still busy, which tells an endless drift
    // from a single one.
    EXPECT_EQ(endless->runningActionCount(), 1);
}

TEST_F(Effects, AHintCanBeStoppedByItsTagAlone) {
    Node* node = boxAt({});
    Utilities::showHintTilt(node);
    Utilities::showHintZoom(node, 5);
    DomUtils::pulseEffect(node);
    node->stopActionsByTag(1925);
    // Three effects were started. One action is left after the first tag and none after the
    // second, so the two tags together reach all of them.
    EXPECT_EQ(node->runningActionCount(), 1);
    node->stopActionsByTag(1926);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Effects, FadesReachEveryDescendantButNotTheNode) {
    Node* root = boxAt({});
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    const auto opacitiesAfter = [&](float seconds) {
        stepSeconds(seconds);
        // Order: root, child, grandchild.
        return std::array<int, 3>{root->opacity(), child->opacity(), grandchild->opacity()};
    };
    // A null node must be ignored.
    DomUtils::FadeOut(nullptr);
    DomUtils::FadeOut(root);
    // The fade acts on the descendants at both depths, while root keeps its 255.
    EXPECT_EQ(opacitiesAfter(1), (std::array{255, 0, 0}));
    DomUtils::FadeIn(root);
    EXPECT_EQ(opacitiesAfter(1), (std::array{255, 255, 255}));
    DomUtils::setOpacity(root, 40);
    DomUtils::fadeTo(root);
    // After a single frame root already reads 120, whereas the descendants show the 40 given to
    // setOpacity.
    EXPECT_EQ(opacitiesAfter(kFrameSeconds), (std::array{120, 40, 40}));

    DomUtils::deepSetColor(grandchild, Engine::kBlack);
    // Called on a node without children, the colour does not change; called on root, it reaches
    // root and everything below.
    EXPECT_EQ(grandchild->color(), Engine::kWhite);
    DomUtils::deepSetColor(root, Engine::kBlack);
    EXPECT_EQ(root->color(), Engine::kBlack);
    EXPECT_EQ(grandchild->color(), Engine::kBlack);
}

TEST_F(Effects, ShapesPaintWhereTheyShould) {
    constexpr Color4 kRed{255, 0, 0, 255};
    constexpr Color4 kGreen{0, 255, 0, 255};
    constexpr Color4 kBlue{0, 0, 255, 255};
    show(Engine::ColorLayer::create(kSky));
    // The point is the lower left corner, followed by height and width, so the shape covers x 100
    // to 300 and y 100 to 180. The samples lie two points inside its corners and two points past
    // its right edge.
    show(DomUtils::createBackgroundNode({100, 100}, 80, 200, "ff0000", "0000ff"));
    EXPECT_EQ(pixelAt({102, 178}), kRed);
    EXPECT_EQ(pixelAt({298, 102}), kBlue);
    EXPECT_EQ(pixelAt({302, 102}), kSky);

    Node* framed = boxAt({200, 160}, {40, 10});
    // The framed node spans 180 to 220 by 155 to 165. With a margin of 5 the frame runs through x
    // = 225 and y = 170, and the middle stays unpainted.
    DomUtils::wrapNodeWithRectangle(framed, "00ff00", 255, 5, 2);
    EXPECT_EQ(pixelAt({225, 160}), kGreen);
    EXPECT_EQ(pixelAt({200, 170}), kGreen);
    EXPECT_EQ(pixelAt({200, 160}), kRed);
    // The frame is found from the scene, not from the framed node. A second call finds none left
    // and says so.
    EXPECT_TRUE(DomUtils::unWrapNodeRectangle(scene()));
    EXPECT_FALSE(DomUtils::unWrapNodeRectangle(scene()));
    EXPECT_EQ(pixelAt({225, 160}), kRed);

    // Nearly pure red with a low alpha, to show what is left of a colour once the image has been
    // loaded.
    ASSERT_TRUE(Engine::Image(9, 9, Color4{255, 3, 7, 40}).save(assetPathToWrite("faint.png")));
    // The image version is placed by its centre: 10+200/2 = 110 and 20+80/2 = 60.
    EXPECT_EQ(show(DomUtils::createBackgroundNode({10, 20}, 80, 200, "faint.png"))->position(), (Vec2{110, 60}));
    EXPECT_EQ(pixelAt({110, 60}), kRed) << "16 bits hold neither the alpha nor the trace of green and blue";
    EXPECT_EQ(DomUtils::createBackgroundNode({}, 80, 200, "missing.png"), nullptr);
}

TEST_F(Effects, DriftingImagesLeaveTheMiddleClear) {
    Node* field = boxAt({}, {500, 300});
    DomUtils::addFireFlyAnimation(field, kStar);
    std::vector<float> heights;
    for (const auto& image : field->children()) {
        heights.push_back(image->position().y);
        EXPECT_EQ(image->runningActionCount(), 1);
    }
    // Each image floats 10 to 59 points above its row.
    using testing::Contains;
    EXPECT_THAT(heights, Contains(testing::Lt(60)).Times(testing::Ge(7)));
    EXPECT_THAT(heights, Contains(testing::Ge(220)).Times(testing::Ge(7)));
    // Together with the two counts above, this demands a low band and a high band with nothing
    // between 134 and 220.
    EXPECT_THAT(heights, testing::Each(testing::AnyOf(testing::Le(134), testing::Ge(220))));

    Node* bare = boxAt({}, {500, 300});
    // The placeholder is filled with a number. Images that cannot be found are logged and add no
    // child, and the log shows that neither 0 nor 5 nor the unfilled pattern was tried.
    DomUtils::addMusicNodeAnimation(bare, "missing_{0}.png");
    EXPECT_TRUE(bare->children().empty());
    EXPECT_GT(timesLogged("missing_"), 0);
    EXPECT_EQ(timesLogged("missing_0") + timesLogged("missing_5") + timesLogged("{0}"), 0);
}

TEST_F(Effects, ParticlesShowEndAndGoWithTheirTarget) {
    show(Engine::ColorLayer::create(kSky));
    stepFrames();
    Node* stage = show(Engine::Layer::create());
    const auto spot = [&](float x, float y) {
        Node* node = Node::create();
        node->setPosition({x, y});
        stage->addChild(node);
        return node;
    };
    // Forgets what the setup logged, so that the later check for ".png" covers the particle
    // effects alone.
    forgetLog();
    DomUtils::showSnowEffect(stage);
    // Taken while snow is the sole system on the stage, so find cannot return another.
    const Engine::Weak<ParticleSystem> snow = find<ParticleSystem>(stage);
    // Systems need time to fill. Snow gets five seconds' start and the fireworks one, so that all
    // seven hold more than ten particles when they are counted.
    stepSeconds(5);
    spot(500, 10)->addChild(DomUtils::createFireworks(2));
    stepSeconds(1);
    EXPECT_NE(Utilities::AddParticle(stage, "particles/celebration.json", {400, 20}, false, true, 0), nullptr);
    stage->addChild(DomUtils::createSparkleAtPosition({60, 60}));
    DomUtils::playExplosionEffect(spot(170, 50));
    stepSeconds(0.2F);
    DomUtils::particalExplosion(spot(110, 210));
    DomUtils::particalExplosion(spot(300, 210), "");
    stepSeconds(0.35F);
    saveScreenshot("effects_particles");
    EXPECT_EQ(timesLogged(".png"), 0);
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre(testing::EndsWith("effect_sparkle.mp3")));
    EXPECT_THAT(findAll<ParticleSystem>(stage),
                testing::AllOf(testing::SizeIs(7),
                               testing::Each(testing::Property(&ParticleSystem::particleCount, testing::Gt(10)))));

    stepSeconds(5);
    const auto systems = findAll<ParticleSystem>(stage);
    // Of seven systems one has removed itself, five have finished but still hang in the tree, and
    // one is still running.
    EXPECT_EQ(systems.size(), 6U);
    EXPECT_EQ(std::ranges::count_if(systems, &ParticleSystem::isFinished), 5);
    EXPECT_EQ(Utilities::AddParticle(stage, "missing.json", {}, false, true, 0), nullptr);
    stage->removeFromParent();
    // Removing the stage frees its effects at once, even one that would have gone on.
    EXPECT_FALSE(snow);
}

TEST_F(Effects, DecorationsBobOnTheirNode) {
    show(Engine::ColorLayer::create(kSky));
    // Makes a plain card 100 wide and 120 high, centred on the given x, as something to decorate.
    const auto card = [&](float x) {
        Sprite* sprite = show(DomUtils::createRectangle(100, 120, "fff6e0", 255));
        sprite->setPosition({x, 160});
        return sprite;
    };
    const Node* hand = Utilities::addHandHintToClickArea(card(130));
    const Node* key = Utilities::addLockAndKeyToNode(card(290));
    // The frame, the position marker and the drifting stars carry no checks here; they are drawn
    // for the screenshot.
    DomUtils::wrapNodeWithRectangle(card(450), "3b2a5a", 255);
    Utilities::locatePosition(scene(), {450, 160});
    DomUtils::addFireFlyAnimation(scene(), kStar);
    stepSeconds(0.5F);
    saveScreenshot("effects_hints");
    // Positions are relative to the card, and they hold at half a second, since the hints keep
    // moving.
    EXPECT_LT(hand->position().distanceTo({30, 13}), 0.1);
    EXPECT_LT(key->position().distanceTo({60, 52}), 0.1);

    EXPECT_EQ(Utilities::addHandHintToClickArea(nullptr), nullptr);
    EXPECT_EQ(Utilities::addLockAndKeyToNode(nullptr), nullptr);
}

}  // namespace
}  // namespace ZanuApp::Common
