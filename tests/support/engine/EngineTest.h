#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/engine/Recording.h"

namespace Engine {

class Host;
class Window;

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3 color, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);

}  // namespace Engine

/// The real engine, offscreen, with a fresh data folder and a clock that moves only when the test steps it. It is up
/// once this constructor has run. The engine's services are singletons, so each test needs a process of its own.
///
/// Places are in window points. A point is a pixel until the test or the app sets a design resolution.
class EngineTest : public testing::Test {
public:
    static constexpr Engine::Size kDefaultScreen{1366, 768};
    static constexpr float kFrameSeconds = 1.0F / 60;

    explicit EngineTest(Engine::Size screenPixels = kDefaultScreen);
    ~EngineTest() override;

    // Life

    /// Tells the current `Application` that launch has finished, and hands it `address` unless that is empty.
    void launchApplication(const std::string& address = "");
    void enterBackground();
    void enterForeground();
    bool hasQuit() const;

    /// The running scene. If there is none, an empty one is started.
    Engine::Scene* scene();
    /// Adds `node` to `scene()`.
    template <class T>
    T* show(T* node) {
        const Engine::Ptr<T> held = node;  // starting the scene takes a frame
        scene()->addChild(node);
        return node;
    }

    // Time

    void stepFrames(int count = 1);
    void stepSeconds(float seconds);
    /// Steps frames until `condition` holds, for at most `seconds` of the engine's time. Answers whether it did.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 30);
    /// For work on other threads: runs frames in which no engine time passes, for at most `realSeconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float realSeconds = 30);
    /// Waits until no image is loading in the background.
    void finishLoads();

    // Input. Each of these is followed by one frame.

    void press(Engine::Vec2 point, int finger = 0);
    void moveTo(Engine::Vec2 point, int finger = 0);
    /// Lifts the finger where it is.
    void release(int finger = 0);
    void cancel(int finger = 0);
    void tap(Engine::Vec2 point, int finger = 0);
    void tap(const Engine::Node* node, int finger = 0) { tap(centreOf(node), finger); }
    /// Presses, moves in `steps` even steps of one frame each, and releases.
    void drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 12, int finger = 0);
    /// Presses and releases the key.
    void pressBack();
    void pressOtherKey();

    static Engine::Vec2 centreOf(const Engine::Node* node);

    // Sound

    /// The path of every effect played, oldest first, and of those that were neither paused nor at volume 0.
    const std::vector<std::string>& effectsPlayed() const;
    const std::vector<std::string>& effectsHeard() const;
    void forgetEffects();
    /// The path of the music, or "" while it is stopped, paused or at volume 0.
    std::string musicHeard() const;
    /// Makes the mixer play into a file, faster than real time. Call it before the first sound.
    void recordSound();
    /// All that it has played so far, and once at least `seconds` more have come.
    Recording recorded() const;
    Recording listen(float seconds);

    // Log

    std::vector<std::string> logLines() const;
    /// How many lines contain `text`.
    int timesLogged(std::string_view text) const;
    void forgetLog();

    // Pixels. These show the scene as it is now.

    Engine::Image screen();
    Engine::Color4 pixelAt(Engine::Vec2 point);
    /// Saves build/<preset>/screenshots/<name>.png for people to look at.
    void saveScreenshot(const std::string& name);

    // Files. Asset paths are relative to the asset root, and what a test does to the assets only that test sees.

    std::filesystem::path dataFolder() const;
    /// The path of tests/fixtures/<name>.
    static std::filesystem::path fixturePath(const std::string& name);
    /// Lays all of tests/fixtures/<area>/ over the assets.
    void useFixtureAssets(const std::string& area);
    void writeAsset(const std::string& path, std::string_view content);
    void removeAsset(const std::string& path);
    /// A place to write the asset `path` by other means. Its folder exists, and the file does not.
    std::filesystem::path assetPathToWrite(const std::string& path);

    // A restart

    /// Runs this test again from its top, in a new process on the same data folder, and fails if that fails:
    ///
    ///     if (isSecondProcess()) { EXPECT_EQ(load(), 7); return; }
    ///     save(7);
    ///     runSecondProcess();
    void runSecondProcess(int expectedExitCode = 0);
    static bool isSecondProcess();

protected:
    /// Ends the scene, while a derived fixture's members are still there for its callbacks.
    void TearDown() override;

    Engine::Host& host();
    Engine::Window& hostWindow();

private:
    struct State;
    std::unique_ptr<State> state_;
};
