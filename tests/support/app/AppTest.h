#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/core/CoreTest.h"

namespace ZanuApp::Controls {
class Flyout;
}

/// The whole app, put together by its app-init hook and ready to launch. What must hold from the start comes first:
///
///     configure().appId = RegisteredApps::TintWell;
///     launch();
///     open("gameUrl://scene/?id=ParentPageLayer");
class AppTest : public CoreTest {
public:
    explicit AppTest(Engine::Size screenPixels = kDefaultScreen);

    // Getting somewhere

    /// Launches, and waits until the splash is over and `address`, if any, has been opened.
    void launch(const std::string& address = "");
    /// Launches with an empty page as the home page, for a test that brings its own nodes.
    void launchOnBlankPage(const std::string& address = "");
    /// Hands the navigator an address, launching first if need be, and waits until the page runs.
    void open(const std::string& address);
    /// Opens an empty page on top of the home page.
    void openBlankPage(const std::string& pageName = "Blank");
    /// Does for a command what `open` does for an address.
    void execute(const std::string& command);
    /// Waits for a scene change that is under way, a page turn included.
    void finishSceneChange();
    /// Taps, and waits for the delayed click and for any scene change that it brings.
    void click(const Engine::Node* node);

    /// The address of the newest page.
    static std::string currentAddress();
    static std::string homeAddress();
    /// The address of a page of the factory.
    static std::string addressOf(const std::string& pageName) { return "gameUrl://scene/?id=" + pageName; }
    /// Makes `pageName` give an empty page, in place of what it gave.
    static void registerBlankPage(const std::string& pageName);

    // Dialogs

    /// The topmost that is open, or null.
    ZanuApp::Controls::Flyout* openDialog();
    bool isGateOpen();
    /// The button face with the answer to the gate's sum, or with another number. Null when no gate shows a sum.
    Engine::Node* gateAnswer(bool right);
    /// Reads the sum off the gate and taps its answer, or another number.
    void passGate() { answerGate(true); }
    void failGate() { answerGate(false); }

    // Finding nodes, below `root` or else in the running scene. Parents come first, and siblings in drawing order.

    template <class T = Engine::Node>
    std::vector<T*> findAll(const Engine::Node* root = nullptr) {
        std::vector<T*> found;
        for (Engine::Node* node : descendants(root)) {
            if (T* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The first of its type, or null.
    template <class T>
    T* find(const Engine::Node* root = nullptr) {
        const std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.front();
    }
    Engine::Node* findBySelector(const std::string& selector, const Engine::Node* root = nullptr);
    /// The first visible label with exactly this text, or sprite with this image file; null when there is none.
    Engine::Node* findByText(const std::string& text, const Engine::Node* root = nullptr);
    Engine::Node* findByImage(const std::string& file, const Engine::Node* root = nullptr);
    /// The texts of the visible labels.
    std::vector<std::string> textsShown(const Engine::Node* root = nullptr);

    /// Whether `node` is a sprite with this image file.
    static bool showsImage(const Engine::Node* node, const std::string& file);
    /// Whether a sprite shows the pixels of the file's top left part, held apart from the texture cache as the frames
    /// of an animation are, which keep only the part that they show.
    static bool showsFrameOf(const Engine::Node* node, const std::string& file);
    static bool liesInsideWindow(const Engine::Node* node);

private:
    std::vector<Engine::Node*> descendants(const Engine::Node* root);
    void answerGate(bool rightly);

    bool launched_ = false;
};

/// The narrowest screen that is filled, the usual one, the widest, and one with borders.
inline constexpr std::array<Engine::Size, 4> kScreens{{{1280, 800}, {1366, 768}, {2340, 1080}, {1024, 768}}};

/// Runs each of its tests on all four screens:
///
///     using PianoLayout = EveryScreenTest;
///     ON_EVERY_SCREEN(PianoLayout);
///     TEST_P(PianoLayout, KeysFit) { launch(); ... saveScreenshot("piano_" + screenName()); }
class EveryScreenTest : public AppTest, public testing::WithParamInterface<Engine::Size> {
public:
    EveryScreenTest() : AppTest(GetParam()) {}

    /// Such as "1366x768".
    static std::string screenName() { return nameOf({GetParam(), 0}); }
    static std::string nameOf(const testing::TestParamInfo<Engine::Size>& screen);
};

#define ON_EVERY_SCREEN(Suite) \
    INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::ValuesIn(kScreens), EveryScreenTest::nameOf)
