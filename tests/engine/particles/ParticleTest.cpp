/*
 * Runs particle systems from small JSON files over simulated time, then checks pixels, particle
 * counts and the node's life. A start helper writes the file and shows the system, and the numbers
 * in the files are chosen so that the results can be worked out by hand.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

constexpr Color4 kNothing{0, 0, 0, 255};

class Particles : public EngineTest {
protected:
    Particles() : EngineTest({200, 200}) {}

    ParticleSystem* start(std::string_view json) {
        writeAsset("particles.json", json);
        return show(ParticleSystem::createFromFile("particles.json"));
    }
};

TEST_F(Particles, FlyFallShrinkAndChangeColourAsTheirFileSays) {
    // After 1 second x is 20 + 100 = 120 and y is 150 - 100 / 2 = 100. Half the life is over, so
    // the size is 20 and reaches 10 to each side: 126 is covered, 134 is not. Midway from yellow
    // to cyan is (128, 255, 128), and the magenta tint removes the green.
    start(R"({"count": 1, "rate": 1000, "duration": 0.01, "life": [2, 0], "direction": [90, 0], "speed": [100, 0],
              "gravity": [0, -100], "size": [40, 0], "endScale": 0,
              "startColor": "ffff00", "endColor": "00ffff", "tints": ["ff00ff"]})")
        ->setPosition({20, 150});
    stepSeconds(1);
    const Color4 colour = pixelAt({120, 100});
    EXPECT_NEAR(colour.r, 128, 4);
    EXPECT_EQ(colour.g, 0);
    EXPECT_NEAR(colour.b, 128, 4);
    EXPECT_NE(pixelAt({126, 100}), kNothing);
    EXPECT_EQ(pixelAt({134, 100}), kNothing);
}

TEST_F(Particles, AreBornAtTheirRateUpToTheirCountAndDrawnInOneCall) {
    ParticleSystem* system = start(R"({"count": 50, "rate": 30, "life": [10, 0], "area": [50, 50]})");
    system->setPosition({100, 100});
    stepSeconds(1);
    EXPECT_NEAR(system->particleCount(), 30, 1);
    // Three seconds at 30 would give 90, but the count stops it at 50, and a life of 10 seconds
    // lets none die.
    stepSeconds(2);
    EXPECT_EQ(system->particleCount(), 50);
    EXPECT_FALSE(system->isFinished());
    screen();
    EXPECT_EQ(Renderer::get().drawCallCount(), 1);
}

TEST_F(Particles, FinishWithTheLastParticleAndLeaveOnlyIfAsked) {
    constexpr const char* kBrief = R"({"duration": 0.5, "life": [1, 0]})";
    const Weak<ParticleSystem> staying = start(kBrief);
    const Weak<ParticleSystem> leaving = start(kBrief);
    leaving->setRemovedWhenFinished(true);
    // The last birth is near 0.5 and lives 1 second, so the end at about 1.5 falls between the
    // checks at 1.3 and 1.6.
    stepSeconds(1.3F);
    EXPECT_TRUE(leaving);
    stepSeconds(0.3F);
    EXPECT_FALSE(leaving);
    ASSERT_TRUE(staying);
    EXPECT_TRUE(staying->isFinished());
}

TEST_F(Particles, SurviveOddFiles) {
    EXPECT_EQ(start("{"), nullptr);
    EXPECT_EQ(timesLogged("particles.json"), 1);
    for (const char* json :
         {R"({"count": -5})", R"({"count": 2000000000, "rate": 1e30, "life": [0, 0]})",
          R"({"image": "missing.png", "size": "big", "tints": [1, "zz0000"], "life": [-1, 1e38]})"}) {
        ParticleSystem* system = start(json);
        ASSERT_NE(system, nullptr) << json;
        stepFrames(2);
        screen();
        EXPECT_LE(system->particleCount(), ParticleSettings::kMostParticles) << json;
        system->removeFromParent();
    }
}

}  // namespace
}  // namespace Engine
