/*
 * Plays the piano and changes the parents' settings with real clicks, judging the result by exact
 * pixel colours and by the mixer's recording. The places hold for the default window size, so the
 * tests start without a size option. listen() cuts the recording around an action, and passGate()
 * reads the answers off a screenshot. Helpers with fatal assertions return just from themselves,
 * hence the ASSERT_NO_FATAL_FAILURE around their calls.
 */
#include <algorithm>

#include "e2e/GateReader.h"
#include "e2e/LauncherTest.h"

namespace {

using Engine::Color3;
using Engine::Vec2;

// Places in the default window of 1366 x 768 pixels.
constexpr float kPixelsPerPoint = 2.4F;
constexpr float kMiddle = 1366 / kPixelsPerPoint / 2;
constexpr Vec2 kHeaderButton{kMiddle - 225, 292};
constexpr Vec2 kSoundSwitch{kMiddle - 50, 210};
constexpr Vec2 kMusicSwitch{kMiddle + 50, 210};
constexpr Vec2 kBadge{9, 17};

/// A spot of the key that is plain.
constexpr Vec2 key(int index) {
    // The keys lie 57.5 points apart, with the window's middle between 3 and 4. Key 5 gives 284.6
    // + 57.5 * 1.5 + 20, about 390.8.
    return {kMiddle + 57.5F * (index - 3.5F) + 20, 120};
}

constexpr Vec2 instrument(int index) {
    // Instrument 2 is in the middle, and 0 lies 130 points to its left.
    return {kMiddle + 65.0F * (index - 2), 223};
}

constexpr int kKeyA = 5;
constexpr float kKeyAHertz = 440;
constexpr float kLouderThanMusic = 0.4F;
constexpr Color3 kKeyAColor{0x3d, 0x8b, 0xfd};
constexpr Color3 kBackButtonColor{0xff, 0x9f, 0x1c};
constexpr Color3 kGrassColor{0x5f, 0xce, 0x6b};

class Piano : public LauncherTest {
protected:
    bool shows(Vec2 point, Color3 color) {
        return eventually([&] { return pixelAt(point).rgb() == color; });
    }
    bool showsPiano() { return shows(key(kKeyA), kKeyAColor); }
    bool showsParentsPage() { return shows(kHeaderButton + Vec2{8, 11}, kBackButtonColor); }

    /// Every wrong answer lies above the right one.
    void passGate() {
        click(kHeaderButton);
        std::vector<GateNumber> numbers;
        // Reads a new screenshot at each try, since one taken during a frame can yield fewer than
        // nine numbers.
        EXPECT_TRUE(eventually([&] { return (numbers = readGateNumbers(desktop().screenshot())).size() == 9; }));
        saveScreenshot("launcher_gate");
        ASSERT_EQ(numbers.size(), 9);
        const Vec2 pixel = std::ranges::min(numbers, {}, &GateNumber::value).pixel;
        // Pixels count from the top and points from the bottom, so y is turned over: pixel {683,
        // 384} becomes about {284.6, 160}.
        click({pixel.x / kPixelsPerPoint, 320 - pixel.y / kPixelsPerPoint});
        ASSERT_TRUE(showsParentsPage());
    }

    void switchOff(Vec2 place) {
        ASSERT_NO_FATAL_FAILURE(passGate());
        click(place);
        pressKey("Escape");
        ASSERT_TRUE(showsPiano());
    }

    /// The mixer's output from the start of `act` until `seconds` after its end.
    Recording listen(float seconds, const std::function<void()>& act = nullptr) {
        // Marks how far the recording has come, so that since() can drop what was heard earlier.
        // The wait below counts recorded seconds rather than clock time, so a slow mixer still
        // yields the full length.
        const Recording before = sound();
        if (act) {
            act();
        }
        const float end = sound().seconds() + seconds;
        EXPECT_TRUE(eventually([&] { return sound().seconds() >= end; }));
        return sound().since(before);
    }

    /// Returns once the app has shown the key down, and up again.
    void playKeyA() {
        press(key(kKeyA));
        // Releasing before the key looks pressed could end the press before the app has drawn it.
        EXPECT_TRUE(eventually([&] { return pixelAt(key(kKeyA)).rgb() != kKeyAColor; }));
        release();
        EXPECT_TRUE(showsPiano());
    }

    void expectCleanExit() {
        // The grass must be visible where a badge would lie. The log is searched after exitCode()
        // has waited for the end, so that messages from quitting count too.
        EXPECT_TRUE(shows(kBadge, kGrassColor)) << "a badge shows";
        pressKey("Escape");
        EXPECT_EQ(exitCode(), 0);
        EXPECT_THAT(log(), testing::Not(testing::ContainsRegex("missing|damaged|noaudio|WARNING in native")));
    }
};

TEST_F(Piano, PlaysInTuneAndStaysSilentOnceAParentSwitchesItOff) {
    // This makes the Java VM report wrong JNI calls as "WARNING in native method", which
    // expectCleanExit() looks for.
    start({}, {{"JAVA_TOOL_OPTIONS", "-Xcheck:jni"}});
    ASSERT_TRUE(showsPiano());
    saveScreenshot("launcher_piano");
    EXPECT_TRUE(eventually([this] { return sound().peak() > 0.01F; })) << "no music";

    // The music goes off first, or it would mix with the note whose pitch is measured.
    ASSERT_NO_FATAL_FAILURE(switchOff(kMusicSwitch));
    ASSERT_TRUE(eventually([this] { return listen(0.5F).peak() == 0; })) << "the music plays on";
    const Recording note = listen(1, [this] { playKeyA(); }).trimmed();
    EXPECT_GT(note.strengthAt(kKeyAHertz), 0.01F);
    // An octave below, a semitone to each side (440 * 1.059 is 466 Hz), and about a quarter of a
    // semitone to each side. A note that is slightly out of tune would be strong at one of the
    // near ones.
    for (const float ratio : {0.5F, 0.944F, 0.985F, 1.015F, 1.059F}) {
        EXPECT_GT(note.strengthAt(kKeyAHertz), 3 * note.strengthAt(kKeyAHertz * ratio)) << ratio;
    }

    ASSERT_NO_FATAL_FAILURE(switchOff(kSoundSwitch));
    ASSERT_TRUE(eventually([this] { return listen(0.1F).peak() == 0; }));
    EXPECT_EQ(listen(0.5F, [this] { playKeyA(); }).peak(), 0);
    expectCleanExit();

    // A new process on the same data folder must remember both switches. spawn() removed the old
    // recording, so the peak below covers this run from its first sound.
    start();
    ASSERT_TRUE(showsPiano());
    listen(0.5F, [this] { playKeyA(); });
    EXPECT_EQ(sound().peak(), 0);
    expectCleanExit();
}

TEST_F(Piano, StaysWhenTheAddressToOpenNamesNoPage) {
    start({"--open", "gameUrl://scene/?id=Nowhere"});
    ASSERT_TRUE(eventually([this] { return hasLogged("id=Nowhere\" names no page"); }));
    ASSERT_TRUE(showsPiano());
    playKeyA();
    expectCleanExit();  // at the first Escape, so the address was not stacked
}

TEST_F(Piano, FastGlidesOverTheMusicDoNotClip) {
    start();
    ASSERT_TRUE(showsPiano());
    std::vector<Vec2> upAndDown;
    for (int step = -7; step <= 7; ++step) {
        // Runs through the keys 0 to 7 and back to 0, 15 points in all.
        upAndDown.push_back(key(7 - std::abs(step)));
    }
    for (const int index : {2, 0, 1, 3, 4}) {
        // Points count upwards, so the rim is looked for 33 points below the centre.
        const Vec2 rim = instrument(index) + Vec2{0, -33};
        click(instrument(index));
        ASSERT_TRUE(shows(rim, Engine::kWhite)) << "instrument " << index << " is not chosen";
        const Recording before = sound();
        swipe(upAndDown);
        EXPECT_TRUE(eventually([&] { return sound().since(before).peak() > kLouderThanMusic; })) << index;
        listen(0.5F);
    }
    // Covers the whole run, with every instrument's glide over the music. A clipped sample would
    // reach full scale.
    EXPECT_LT(sound().peak(), 0.99F);
    expectCleanExit();
}

}  // namespace
