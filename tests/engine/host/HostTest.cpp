/*
 * Drives the engine's host layer with SDL events, frames and calls into Java, and checks what
 * reaches the app. HostedApp is fixture and application in one: its listeners and callbacks write
 * to `heard`, a function scheduled on the scene writes each frame's seconds to `steps`, and the
 * tests compare both with what they sent. Further tests check the fixture's own helpers for
 * pixels, assets and a second process. The last group calls static Java methods through Jni, most
 * of them after starting a VM.
 */
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest-spi.h>
#include <unistd.h>

#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/Host.h"
#include "engine/host/Jni.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Folders.h"
#include "support/engine/JavaVm.h"

// The VM finds this function by its name, built from package, class and method, so it must change
// along with the Java class. C linkage keeps the name as written.
extern "C" JNIEXPORT jint JNICALL Java_com_tivorandix_engine_JniProbe_twice(JNIEnv*, jclass, jint number) {
    return number * 2;
}

namespace Engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::ElementsAre;
using testing::FloatNear;

/// An app that notes all that it is told, on a screen of two pixels to a point.
class HostedApp : public EngineTest, public Application {
protected:
    HostedApp() : EngineTest({400, 200}) {
        // 200 pixels of height show 100 points, hence two pixels to a point. Points count upwards
        // from the bottom, while SDL counts downwards from the top.
        View::get().setDesignResolution({200, 100}, ResolutionPolicy::FixedHeight);
        // Makes one callback for each phase of a touch. The phase is captured by copy, because the
        // argument is gone by the time a touch arrives.
        const auto note = [this](const std::string& phase) {
            return [this, phase](const Touch& touch) {
                heard.push_back(phase + " " + std::to_string(touch.id) + " " + testing::PrintToString(touch.location));
                return true;
            };
        };
        EventDispatcher::get().add(TouchListener{false, note("began"), note("moved"), note("ended"), note("cancelled")},
                                   scene());
        EventDispatcher::get().add(
            KeyListener{[this](Key key, Event&) { heard.emplace_back(key == Key::Back ? "back" : "key"); }}, scene());
        // An interval of 0 means once a frame, so the size of `steps` is also a count of frames.
        scene()->schedule("steps", 0, [this](float seconds) { steps.push_back(seconds); });
        // Flushing drops only what is already queued, so the events that opening the window caused
        // are pumped in first. Otherwise they would mix with those of the test.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    bool onLaunchFinished() override { return heard.emplace_back("launched"), true; }
    void onOpenAddress(const std::string& address) override { heard.push_back(address); }
    void onEnterBackground() override {
        heard.emplace_back("background");
        Stage::get().stopAnimation();
    }
    void onEnterForeground() override {
        heard.emplace_back("foreground");
        Stage::get().startAnimation();
    }

    void send(std::initializer_list<SDL_Event> events) {
        // Each event is copied, since SDL_PushEvent takes a pointer to a mutable one, and is
        // handled before the next is pushed. The empty deadline lies in the past, so the loop
        // takes what is waiting and returns.
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
            loop.handleEventsUntil({});
        }
    }
    // SDL gives a finger's place as a fraction of the window, from 0 to 1, but the mouse's place
    // in pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
    }
    static SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    FrameLoop loop{hostWindow(), host()};
    std::vector<std::string> heard;
    std::vector<float> steps;
};

TEST_F(HostedApp, HearsItsAddressAfterLaunch) {
    launchApplication("page://paint");
    EXPECT_THAT(heard, ElementsAre("launched", "page://paint"));
}

TEST_F(HostedApp, TheMouseIsOneFingerWhileItsLeftButtonIsDown) {
    // Movement and the right button count for nothing before the left button is down, nor does
    // movement after it is up. Pixel (20, 40) is 10 points across and 20 from the top, hence (10,
    // 80).
    send({motion(2, 2), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 2),
          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 40), motion(40, 40),
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 40), motion(60, 60)});
    EXPECT_THAT(heard, ElementsAre("began 0 (10, 80)", "moved 0 (20, 80)", "ended 0 (20, 80)"));
}

TEST_F(HostedApp, EachFingerKeepsItsIdUntilItLifts) {
    // Ids are the lowest free numbers, not SDL's own: 900 gets 0 and 901 gets 1, then 902 takes
    // over the 0 that 900 gave up.
    send({finger(SDL_FINGERDOWN, 900, 0, 1), finger(SDL_FINGERDOWN, 901, 0.5F, 0.5F), finger(SDL_FINGERUP, 900, 0, 1),
          finger(SDL_FINGERMOTION, 901, 1, 0), finger(SDL_FINGERDOWN, 902, 0, 0)});
    EXPECT_THAT(heard, ElementsAre("began 0 (0, 0)", "began 1 (100, 50)", "ended 0 (0, 0)", "moved 1 (200, 100)",
                                   "began 0 (0, 100)"));
}

TEST_F(HostedApp, EscapeIsBackAndDoesNotRepeat) {
    send({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_a)});
    EXPECT_THAT(heard, ElementsAre("back", "key"));
}

TEST_F(HostedApp, MinimisingCancelsTouchesAndStopsTime) {
    // Hidden and minimised arrive together, as do shown and restored, yet the app must hear of
    // each change once. The second finger lands while the app is away and goes unheard.
    send({finger(SDL_FINGERDOWN, 1, 0, 1), window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_MINIMIZED),
          finger(SDL_FINGERDOWN, 2, 0, 1)});
    stepFrames(3);
    Clock::advanceByHand(1h);
    // The first finger's touch was cancelled on leaving, so its lifting now must not be told as an
    // end.
    send({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED), finger(SDL_FINGERUP, 1, 0, 1)});
    stepFrames();
    EXPECT_THAT(heard, ElementsAre("began 0 (0, 0)", "cancelled 0 (0, 0)", "background", "foreground"));
    // One step of ordinary length: neither the three frames in the background nor the hour that
    // passed may show.
    EXPECT_THAT(steps, ElementsAre(FloatNear(kFrameSeconds, 1e-4F)));
}

TEST_F(HostedApp, NeitherAStallNorALoadMakesTimeLeap) {
    Clock::advanceByHand(5s);
    stepFrames();
    EXPECT_THAT(steps, ElementsAre(testing::Le(0.1F)));

    struct SlowScene : Scene {
        void onEnter() override {
            Scene::onEnter();
            // Stands for slow loading: the clock moves on while the scene is being entered, in the
            // midst of a frame.
            Clock::advanceByHand(5s);
        }
    };
    auto* slow = makePooled<SlowScene>();
    slow->schedule("steps", 0, [this](float seconds) { steps.push_back(seconds); });
    Stage::get().replaceScene(slow);
    stepFrames(2);
    EXPECT_NEAR(steps.back(), kFrameSeconds, 1e-4F);
}

/// As the system counts them.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    // Both fields count pages. The first is the whole address space, read only to get to the
    // second.
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(HostedApp, WhatAPageHeldGoesBackToTheSystemOnceItHasGone) {
    constexpr std::size_t kMegabyte = 1 << 20;
    constexpr std::size_t kBlocks = 48 * 1024;  // of a kilobyte: small blocks, which the heap serves
    struct FullScene : Scene {
        std::vector<std::unique_ptr<char[]>> blocks;
    };
    auto* full = makePooled<FullScene>();
    for (std::size_t block = 0; block < kBlocks; ++block) {
        // make_unique zeroes the array, which touches its pages and so makes them count as
        // resident: 48 megabytes in all.
        full->blocks.push_back(std::make_unique<char[]>(kMegabyte / 1024));
    }
    // Still in use after the page has gone, so that what the page freed lies inside the heap rather than at its end.
    const auto outliving = std::make_unique<char[]>(kMegabyte / 1024);
    Stage::get().replaceScene(full);
    stepFrames();
    const std::size_t held = residentBytes();

    Stage::get().replaceScene(makePooled<Scene>());
    stepFrames(2);
    // Asks for 40 of the 48 megabytes back, which leaves some leeway for what the heap keeps. The
    // subtraction is unsigned and relies on the full page having been resident.
    EXPECT_LT(residentBytes(), held - 40 * kMegabyte);
}

TEST_F(HostedApp, TheLoopKeepsToSixtyFramesASecondUntilTheWindowCloses) {
    constexpr std::size_t kFrames = 16;
    scene()->schedule("close", 0, [this](float) {
        // The quit event is pushed from within a frame, and run() must return before it starts
        // another, or `steps` would grow past 16.
        if (SDL_Event quit{.type = SDL_QUIT}; steps.size() == kFrames) {
            SDL_PushEvent(&quit);
        }
    });
    const auto start = steady_clock::now();
    loop.run();
    // 16 frames have 15 gaps between them, and 15 sixtieths of a second are 250 ms. One is given
    // up to rounding.
    EXPECT_GE(steady_clock::now() - start, 249ms);
    EXPECT_EQ(steps.size(), kFrames);
}

TEST_F(HostedApp, InputDoesNotWaitForTheNextFrame) {
    EventDispatcher::get().addWithPriority(KeyListener{[](Key, Event&) { Stage::get().quit(); }}, 1);
    // Types from another thread after a pause, so that the loop is likely to be waiting by then.
    // The jthread joins by itself at the end of the test.
    const std::jthread typist([] {
        std::this_thread::sleep_for(20ms);
        SDL_Event event = key(SDLK_a);
        SDL_PushEvent(&event);
    });
    const auto deadline = steady_clock::now() + 30s;
    // Must return as soon as the key makes the stage quit. A loop that slept until its deadline
    // would take the full 30 seconds.
    loop.handleEventsUntil(deadline);
    EXPECT_LT(steady_clock::now(), deadline);
}

using Fixture = EngineTest;

TEST_F(Fixture, ShowsPixelsWhereThePointsAre) {
    // Centred on (5, 5), the square covers pixels 0 to 9 each way, so (9, 10) is the first one
    // beyond its edge.
    show(Sprite::create(Size{10, 10}, Color3{255, 0, 0}))->setPosition({5, 5});
    EXPECT_EQ(pixelAt({0, 0}), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt({9, 9}), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt({9, 10}), (Color4{0, 0, 0, 255}));
}

TEST_F(Fixture, ChangesAssetsWithoutTouchingTheBuiltOnes) {
    const std::string splash = "ipad/app/common/splash_screen.png";
    // Taken before the asset is replaced and compared at the end, to show that the built file
    // outlived both the change and the removal.
    const auto size = std::filesystem::file_size(buildFolder() / "assets" / splash);
    writeAsset(splash, "mine");
    EXPECT_EQ(Files::read(splash), "mine");
    removeAsset(splash);
    EXPECT_FALSE(Files::exists(splash));
    EXPECT_TRUE(Files::exists("ipad/app/ui/logo.png"));
    EXPECT_EQ(std::filesystem::file_size(buildFolder() / "assets" / splash), size);
}

TEST_F(Fixture, ASecondProcessSharesTheDataFolder) {
    // Both processes run this same body. The second one answers and leaves here, while the first
    // asks, waits for it and reads the answer.
    if (isSecondProcess()) {
        Files::write(dataFolder() / "answer", Files::read(dataFolder() / "question").value_or("") + "!");
        return;
    }
    Files::write(dataFolder() / "question", "hello");
    runSecondProcess();
    EXPECT_EQ(Files::read(dataFolder() / "answer"), "hello!");
}

using JavaCalls = EngineTest;
constexpr const char* kProbe = "com/tivorandix/engine/JniProbe";

std::string echo(const std::string& text) {
    return Jni::callStatic<std::string>(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {text});
}

TEST_F(JavaCalls, DoNothingWithoutAVm) {
    EXPECT_EQ(Jni::vm(), nullptr);
    EXPECT_EQ(echo("hello"), "");
}

TEST_F(JavaCalls, CarryAnyTextAndLeaveNoReferenceBehind) {
    startJavaVm();
    // Characters of two, three and four bytes, and a zero inside. JNI's own modified UTF-8 writes
    // the last two kinds differently from standard UTF-8, so a plain hand-over would garble them.
    const std::string text = std::string("é 日本 🎹") + '\0' + "end";
    EXPECT_EQ(echo(text), text);
    EXPECT_EQ(echo(""), "");
    // A byte that is not valid UTF-8 arrives as the replacement character, and the text around it
    // survives.
    EXPECT_EQ(echo("a\xFFz"), "a\uFFFDz");
    EXPECT_EQ(Jni::callStatic<int>(kProbe, "firstCodePoint", "(Ljava/lang/String;)I", {"🎹"}), 0x1F3B9);
    EXPECT_EQ(Jni::callStatic<std::string>(kProbe, "nothing", "()Ljava/lang/String;"), "");

    const std::string megabyte(1 << 20, 'x');
    // A reference left behind by each call would keep its megabyte alive, and the heap would run
    // out before the hundredth.
    for (int call = 0; call < 100; ++call) {  // more than the heap holds
        ASSERT_EQ(echo(megabyte).size(), megabyte.size());
    }
}

TEST_F(JavaCalls, LogAndSurviveWhatIsMissingOrThrows) {
    startJavaVm();
    Jni::callStatic("no.such.Class", "run", "()V");
    Jni::callStatic(kProbe, "absent", "()V");
    EXPECT_FALSE(Jni::hasStaticMethod(Jni::findClass(kProbe).get(), "absent", "()V"));
    EXPECT_FALSE(Jni::callStatic<bool>(kProbe, "fail", "(Z)Z", {true}));
    // Works only if the exception of the call before was cleared, as a pending one would spoil
    // this call.
    EXPECT_TRUE(Jni::callStatic<bool>(kProbe, "fail", "(Z)Z", {false}));
    // Three lines for three failures. Asking whether a method exists logs nothing, even when it
    // does not.
    EXPECT_THAT(logLines(), ElementsAre(testing::HasSubstr("no.such.Class"), testing::HasSubstr("absent"),
                                        testing::HasSubstr("out of tune")));
}

TEST_F(JavaCalls, WorkFromAnyThreadAndReachNativeMethods) {
    startJavaVm();
    const int threads = Jni::callStatic<int>(kProbe, "liveThreads", "()I");
    // 21 goes through Java to the native function above and comes back doubled. The new thread has
    // ended before the count below, which must not find it still attached.
    std::thread([] { EXPECT_EQ(Jni::callStatic<int>(kProbe, "viaNative", "(I)I", {21}), 42); }).join();
    EXPECT_EQ(Jni::callStatic<int>(kProbe, "liveThreads", "()I"), threads);
}

TEST_F(JavaCalls, ThatBreakTheRulesFailTheTest) {
    startJavaVm();
    testing::TestPartResultArray failures;
    {
        // Collects failures raised on this thread instead of letting them fail the test. It must
        // go out of scope before the final check, which has to count for real.
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        Jni::env()->FindClass("no/such/Class");
        // The failed lookup leaves an exception pending, and JNI allows few calls until it is
        // cleared. This is not one of them.
        Jni::env()->GetVersion();
    }
    Jni::env()->ExceptionClear();
    EXPECT_GT(failures.size(), 0);
}

}  // namespace
}  // namespace Engine
