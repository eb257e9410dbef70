/*
 * Runs the engine in a test process with no display or sound card, on a clock that moves by a
 * fixed step per frame. The constructor prepares the environment, the observers and the folders
 * before it makes the window and the host, which depend on them. Input helpers dispatch an event
 * and then step frames, so that a test can check the effect straight away. The observers collect
 * sound effects and log lines in `State`. Assets are reached through links, which become real
 * folders only where a test writes, and a second process can repeat the test on the same data
 * folder.
 */
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "support/engine/Folders.h"
#include "support/engine/Process.h"

namespace fs = std::filesystem;
using Engine::TouchPhase;
using Engine::Vec2;

// The sanitizers look these up by name, so a test program is right however it is started.
#pragma GCC visibility push(default)
extern "C" const char* __asan_default_options() {
    // At some heap addresses it misjudges the bounds of a loaded library's thread-locals, and the leak check crashes.
    return "intercept_tls_get_addr=0";
}
// Keeps the summary of matched suppressions out of the test output.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// A leak is ignored when its stack passes through a library whose name matches one of these
// patterns.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libfontconfig\nleak:libjvm.so\nleak:libjava.so\n"
           "leak:libjimage.so\nleak:libnio.so\nleak:libzip.so\n";
}
#pragma GCC visibility pop

// GoogleTest finds these printers through the namespace of the argument, so they must be in
// `Engine` for failed comparisons to show readable values.
void Engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void Engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

void Engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The unary plus turns a byte into an int; a stream would print the byte 65 as the letter A.
void Engine::PrintTo(Color3 color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

void Engine::PrintTo(Color4 color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

namespace {

// Hands the data folder to the second process, and by merely being set tells that process that it
// is the second.
constexpr const char* kSharedDataFolder = "MELODRIFT_TEST_DATA_FOLDER";
// A sixtieth of a second, rounded to whole nanoseconds.
constexpr std::chrono::nanoseconds kFrameTime{16'666'667};

// Must run before the window is made, as SDL and EGL read these variables when they start. The
// final 1 overrides what the environment holds, while the 0 on the last line keeps a value that is
// already there.
void setUpEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    setenv("EGL_PLATFORM", "surfaceless", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "0", 0);  // tests run side by side, so each draws on its own thread alone
}

/// Turns a link to a folder into a real folder of links, so that it can be changed without touching the original.
void unshare(const fs::path& folder) {
    // A real folder stays as it is, and a missing one is created.
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    // The target has to be read before the link goes. Removing the link leaves the original folder
    // alone, and the new links point at its entries, so only this one level becomes real.
    const fs::path original = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const fs::path& entry : fs::directory_iterator(original)) {
        fs::create_symlink(entry, folder / entry.filename());
    }
}

void pressKey(Engine::Key key) {
    Engine::EventDispatcher::get().dispatchKey(key, true);
    Engine::EventDispatcher::get().dispatchKey(key, false);
}

}  // namespace

// The folder is declared first because the paths below are built from it, and so that it is
// destroyed last.
struct EngineTest::State {
    TemporaryFolder folder;
    fs::path assets = folder.path() / "assets";
    fs::path data = isSecondProcess() ? fs::path(std::getenv(kSharedDataFolder)) : folder.path() / "data";

    fs::path soundFile = folder.path() / "output.raw";
    Engine::Window* window = nullptr;
    std::optional<Engine::Host> host;
    // The last point of each finger, since a release or a cancel is given none of its own.
    std::map<int, Vec2> fingers;
    std::vector<std::string> effectsPlayed;
    std::vector<std::string> effectsHeard;

    // Held for each access to `log`, so that a line may arrive from another thread while the test
    // reads.
    std::mutex logMutex;
    std::vector<std::string> log;

    void touch(TouchPhase phase, int finger) {
        Engine::EventDispatcher::get().dispatchTouch(phase, finger, fingers[finger]);
    }
};

EngineTest::EngineTest(Engine::Size screenPixels) : state_(std::make_unique<State>()) {
    // The flag lasts as long as the process, so a second fixture there throws. The window is
    // likewise made once and would keep the first fixture's screen size.
    if (static bool used = false; std::exchange(used, true)) {
        throw std::logic_error("each test needs a process of its own: run it with ctest or --gtest_filter");
    }
    setUpEnvironment();
    Engine::observeLog([this](const std::string& line) {
        const std::lock_guard lock(state_->logMutex);
        state_->log.push_back(line);
    });
    // An effect counts as played whenever it is asked for, but as heard only if effects are
    // neither paused nor at zero volume at that moment.
    Engine::AudioEngine::get().observeEffects([this](const std::string& path) {
        const auto& audio = Engine::AudioEngine::get();
        state_->effectsPlayed.push_back(path);
        if (!audio.areEffectsPaused() && audio.effectsVolume() > 0) {
            state_->effectsHeard.push_back(path);
        }
    });

    fs::create_directory_symlink(buildFolder() / "assets", state_->assets);
    Engine::Files::setAssetRoot(state_->assets);
    EXPECT_TRUE(Engine::Files::setWritableDirectory(state_->data));

    // Singletons hold textures to the end of the process, so the context stays too.
    static Engine::Immortal<Engine::Window> window("Test", screenPixels);
    state_->window = window.get();
    Engine::Clock::advanceByHand({});
    state_->host.emplace(screenPixels);
}

// The host goes while the observers still work, so its last log lines are kept. The observers must
// then be removed, because they capture this fixture and the engine's singletons outlive it.
EngineTest::~EngineTest() {
    state_->host.reset();
    Engine::AudioEngine::get().observeEffects({});
    Engine::observeLog({});
}

// Runs before the fixture is destroyed, so the scenes are gone before the members of derived
// fixtures that they may use.
void EngineTest::TearDown() {
    Engine::Stage::get().clear();
}

Engine::Host& EngineTest::host() {
    return *state_->host;
}

Engine::Window& EngineTest::hostWindow() {
    return *state_->window;
}

void EngineTest::launchApplication(const std::string& address) {
    ASSERT_TRUE(host().launch(address));
}

void EngineTest::enterBackground() {
    host().enterBackground();
}

void EngineTest::enterForeground() {
    host().enterForeground();
}

bool EngineTest::hasQuit() const {
    return Engine::Stage::get().isQuitting();
}

// Never steps a frame when a scene already runs. Otherwise a pending scene gets its turn, and only
// without one is an empty scene put in; either needs a frame to become the running scene.
Engine::Scene* EngineTest::scene() {
    Engine::Stage& stage = Engine::Stage::get();
    if (!stage.runningScene()) {
        if (!stage.pendingScene()) {
            stage.replaceScene(Engine::Scene::create());
        }
        stepFrames();
    }
    return stage.runningScene();
}

void EngineTest::stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that the frame already sees the new time.
        Engine::Clock::advanceByHand(kFrameTime);
        host().runFrame(Engine::Host::Drawing::CanvasesOnly);
    }
}

void EngineTest::stepSeconds(float seconds) {
    constexpr float kRoundingError = 0.01F;
    stepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - kRoundingError)));
}

// Checks before the first frame and after each one, so a condition that already holds costs no
// frame. A limit of 60 frames allows 61 checks.
bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        stepFrames();
    }
    return true;
}

// Waits in real time, for work that goes on outside the frames, such as loading. The frames run
// here without moving the clock by hand.
bool EngineTest::waitUntil(const std::function<bool()>& condition, float realSeconds) {
    return eventually(
        [&] {
            host().runFrame(Engine::Host::Drawing::CanvasesOnly);
            return condition();
        },
        realSeconds);
}

void EngineTest::finishLoads() {
    ASSERT_TRUE(waitUntil([] { return !Engine::TextureCache::get().isLoadingInBackground(); }, 120));
}

void EngineTest::press(Vec2 point, int finger) {
    state_->fingers[finger] = point;
    state_->touch(TouchPhase::Began, finger);
    stepFrames();
}

void EngineTest::moveTo(Vec2 point, int finger) {
    state_->fingers[finger] = point;
    state_->touch(TouchPhase::Moved, finger);
    stepFrames();
}

void EngineTest::release(int finger) {
    // The finger lifts where it was last pressed or moved to.
    state_->touch(TouchPhase::Ended, finger);
    stepFrames();
}

void EngineTest::cancel(int finger) {
    state_->touch(TouchPhase::Cancelled, finger);
    stepFrames();
}

void EngineTest::tap(Vec2 point, int finger) {
    press(point, finger);
    release(finger);
}

// Spreads the moves evenly and ends exactly on `to`: from x = 0 to 100 in 4 steps, they land on
// 25, 50, 75 and 100. With no steps the finger lifts where it was pressed.
void EngineTest::drag(Vec2 from, Vec2 to, int steps, int finger) {
    press(from, finger);
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps), finger);
    }
    release(finger);
}

void EngineTest::pressBack() {
    pressKey(Engine::Key::Back);
    stepFrames();
}

void EngineTest::pressOtherKey() {
    pressKey(Engine::Key::Other);
    stepFrames();
}

// Throws because a fatal assertion cannot leave a function that returns a value; the exception
// fails the test with this text.
Vec2 EngineTest::centreOf(const Engine::Node* node) {
    if (!node) {
        throw std::invalid_argument("the node is not there");
    }
    return node->worldBox().centre();
}

const std::vector<std::string>& EngineTest::effectsPlayed() const {
    return state_->effectsPlayed;
}

const std::vector<std::string>& EngineTest::effectsHeard() const {
    return state_->effectsHeard;
}

void EngineTest::forgetEffects() {
    state_->effectsPlayed.clear();
    state_->effectsHeard.clear();
}

std::string EngineTest::musicHeard() const {
    const auto& audio = Engine::AudioEngine::get();
    return !audio.isMusicPaused() && audio.musicVolume() > 0 ? audio.musicPath() : "";
}

// Replaces the dummy driver chosen by the constructor with one that writes the sound to a file.
// Call it before the audio device opens, as SDL picks its driver then.
void EngineTest::recordSound() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", state_->soundFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
}

Recording EngineTest::recorded() const {
    return Recording::read(state_->soundFile);
}

// Counts from what is already recorded: after 1.5 s, `listen(2)` waits until the file holds 3.5 s.
// The result is the whole recording, earlier sound included.
Recording EngineTest::listen(float seconds) {
    const float end = recorded().seconds() + seconds;
    EXPECT_TRUE(waitUntil([&] { return recorded().seconds() >= end; }));
    return recorded();
}

std::vector<std::string> EngineTest::logLines() const {
    const std::lock_guard lock(state_->logMutex);
    return state_->log;
}

// Counts lines, not occurrences: a line that holds the text twice counts once. It searches a copy,
// so the lock is not held meanwhile.
int EngineTest::timesLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void EngineTest::forgetLog() {
    const std::lock_guard lock(state_->logMutex);
    state_->log.clear();
}

// Draws the scene afresh, because stepped frames draw canvases only.
Engine::Image EngineTest::screen() {
    Engine::Renderer::get().drawFrame(Engine::Stage::get().runningScene());
    return Engine::Renderer::get().readScreen();
}

Engine::Color4 EngineTest::pixelAt(Vec2 point) {
    const Engine::Image image = screen();
    const Vec2 pixel = Engine::View::get().pixelAtPoint(point);
    // Counted from the bottom, as points are, so that a point on a pixel's lower edge reads that pixel.
    const int y = static_cast<int>(std::ceil(pixel.y)) - 1;
    // A point on the edge can fall just outside the image: a `pixel.y` of 0 gives row -1, and an x
    // equal to the width is one column too far. Clamping takes the nearest pixel instead.
    return image.pixel(std::clamp(static_cast<int>(pixel.x), 0, image.width() - 1),
                       std::clamp(y, 0, image.height() - 1));
}

void EngineTest::saveScreenshot(const std::string& name) {
    EXPECT_TRUE(screen().save(screenshotPath(name)));
}

fs::path EngineTest::dataFolder() const {
    return state_->data;
}

fs::path EngineTest::fixturePath(const std::string& name) {
    return sourceFolder() / "tests/fixtures" / name;
}

// Lays the files over the assets at the same relative paths. `copy_file` would throw on an
// existing file, but `assetPathToWrite` has already removed it.
void EngineTest::useFixtureAssets(const std::string& area) {
    const fs::path root = fixturePath(area);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry, assetPathToWrite(entry.path().lexically_relative(root)));
        }
    }
}

void EngineTest::writeAsset(const std::string& path, std::string_view content) {
    std::ofstream(assetPathToWrite(path), std::ios::binary) << content;
}

void EngineTest::removeAsset(const std::string& path) {
    // Making way for a new file already deletes the old one, so the returned path is not needed.
    assetPathToWrite(path);
}

// Makes each folder on the way real before going into it, since a write through a link would
// change the original assets. For "a/b.png" it unshares the asset root and then "a", and removes
// the entry "b.png". If that entry is a link, only the link is deleted.
fs::path EngineTest::assetPathToWrite(const std::string& path) {
    fs::path place = state_->assets;
    for (const fs::path& part : fs::path(path).relative_path()) {
        unshare(place);
        place /= part;
    }
    fs::remove_all(place);
    return place;
}

// Starts this same program again with a filter for the current test alone, and hands it the data
// folder, so that the test can check what survives a restart. The body must branch on
// `isSecondProcess`; the assertion stops the second process from starting a third.
void EngineTest::runSecondProcess(int expectedExitCode) {
    ASSERT_FALSE(isSecondProcess());
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    Process second({fs::read_symlink("/proc/self/exe"),
                    std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()},
                   {{kSharedDataFolder, state_->data}, {"TMPDIR", state_->folder.path()}});
    EXPECT_EQ(second.waitForExit(), expectedExitCode) << "The second process said:\n" << second.output();
}

bool EngineTest::isSecondProcess() {
    return std::getenv(kSharedDataFolder) != nullptr;
}
