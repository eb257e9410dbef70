/*
 * Drives the complete app from a test through stepped frames: it launches, navigates, taps, and
 * then looks at the node tree to see what came of it. Everything that may change the page ends in
 * `finishSceneChange`, so the next call meets a page that runs rather than a page turn.
 * `launched_` makes the first `open` or `execute` launch the app when the test has not done so.
 * The lookups rest on `descendants`, whose tree order decides what counts as first and what as
 * topmost.
 */
#include "support/app/AppTest.h"

#include <algorithm>
#include <sstream>

#include "engine/host/AppInitHook.h"
#include "engine/host/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "shell/BigFactory.h"
#include "shell/Navigator.h"
#include "shell/PageName.h"
#include "shell/PlatformServices.h"
#include "shell/ProtocolHandler.h"
#include "shell/scenes/PageScene.h"
#include "shell/startup/DraftSweep.h"
#include "ui/dom/DomUtils.h"
#include "ui/flyouts/ParentalFlyout.h"

namespace {

using Engine::Node;
using Engine::Stage;
using ZanuApp::Controls::Flyout;

/// The slowest control clicks 0.4 s after the release.
constexpr float kClickSeconds = 0.5F;

/// Takes a text such as "7 * 3 = ?".
int solve(const std::string& sum) {
    int first = 0;
    int second = 0;
    char sign = 0;
    // Extraction skips blanks, so "7 * 3 = ?" gives 7, '*' and 3, and the rest stays unread. With
    // neither '+' nor '-' the numbers are multiplied, here to 21.
    std::istringstream(sum) >> first >> sign >> second;
    return sign == '+' ? first + second : (sign == '-' ? first - second : first * second);
}

}  // namespace

// The hook runs once the base class has installed the services. A constructor cannot hold a fatal
// assertion, hence EXPECT.
AppTest::AppTest(Engine::Size screenPixels) : CoreTest(screenPixels) {
    EXPECT_TRUE(engineAppInit(nullptr)) << "the data folder keeps no settings";
}

void AppTest::launch(const std::string& address) {
    // The flag is set before anything else happens, so `open` and `execute` find it set from here
    // on.
    ASSERT_FALSE(std::exchange(launched_, true)) << "the app launches once";
    launchApplication(address);
    stepFrames();
    // What loads behind the splash would otherwise arrive at any moment of the test.
    ASSERT_NO_FATAL_FAILURE(finishLoads());
    // Held weakly because the splash may be destroyed while the frames are stepped; its end counts
    // as being over.
    const Engine::Weak<Node> splash = Stage::get().runningScene();
    ASSERT_TRUE(stepUntil([&] { return !splash || splash->runningActionCount() == 0; }));
    ZanuApp::Common::DraftSweep::finish();  // so that a test meets the folders as a child would, a moment later
    // The address needs frames to bring about its scene change: `finishSceneChange` returns at
    // once when none has begun.
    if (!address.empty()) {
        stepFrames();
    }
    finishSceneChange();
}

// The registration comes first, since launching already asks for the home page.
void AppTest::launchOnBlankPage(const std::string& address) {
    registerBlankPage(ZanuApp::Common::PageName::HomePage);
    launch(address);
}

void AppTest::open(const std::string& address) {
    if (!launched_) {
        launch();
    }
    ZanuApp::Services::Navigator::navigateToUri(address);
    finishSceneChange();
}

void AppTest::openBlankPage(const std::string& pageName) {
    registerBlankPage(pageName);
    open(addressOf(pageName));
}

void AppTest::execute(const std::string& command) {
    if (!launched_) {
        launch();
    }
    ZanuApp::Common::ProtocolHandler::getInstance()->execute(command);
    finishSceneChange();
}

// A page turn is itself a running scene, a `TransitionScene`, so an empty pending slot alone does
// not mean that the new page runs. Quitting also ends the wait, as no further scene need come
// then. With nothing under way no frame is stepped.
void AppTest::finishSceneChange() {
    const Stage& stage = Stage::get();
    ASSERT_TRUE(stepUntil([&] {
        return hasQuit() || (!stage.pendingScene() && !dynamic_cast<Engine::TransitionScene*>(stage.runningScene()));
    }));
}

void AppTest::click(const Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to click";
    tap(node);
    // Without this wait the scene change would not have begun yet, and `finishSceneChange` would
    // return too early. The 0.5 s outlast the slowest click by 0.1 s.
    stepSeconds(kClickSeconds);
    finishSceneChange();
}

std::string AppTest::currentAddress() {
    return ZanuApp::Services::PlatformServices::getInstance()->currentUri;
}

std::string AppTest::homeAddress() {
    return ZanuApp::Services::AppManager::get()->getConfigInstance()->getHomePageUri();
}

void AppTest::registerBlankPage(const std::string& pageName) {
    ZanuApp::Common::BigFactory::registerwithFactory(pageName, [](const std::string& name, const std::string&) {
        Node* const page = ZanuApp::Common::PageScene::createHolding(Engine::ColorLayer::create({110, 203, 245, 255}));
        page->setName(name);
        return page;
    });
}

// The nodes come in drawing order, so the last flyout found is the one on top.
Flyout* AppTest::openDialog() {
    const std::vector<Flyout*> dialogs = findAll<Flyout>();
    return dialogs.empty() ? nullptr : dialogs.back();
}

// Looks at the topmost dialog alone: a gate beneath another flyout does not count. With no dialog
// the cast of null gives null, hence false.
bool AppTest::isGateOpen() {
    return dynamic_cast<ZanuApp::Controls::ParentalFlyout*>(openDialog()) != nullptr;
}

// Finds the sum among the gate's visible texts, works it out, and looks for a choice among the
// texts after it. If "18", "21" and "24" follow "7 * 3 = ?", then `right` picks "21" and its
// opposite "18", the first that differs. This needs the choices to come after the sum in tree
// order.
Node* AppTest::gateAnswer(bool right) {
    const std::vector<std::string> texts = isGateOpen() ? textsShown(openDialog()) : std::vector<std::string>();
    const auto sum = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with(" = ?"); });
    if (sum == texts.end()) {
        return nullptr;
    }
    const std::string answer = std::to_string(solve(*sum));
    const auto choice =
        std::find_if(std::next(sum), texts.end(), [&](const std::string& text) { return (text == answer) == right; });
    // The label only carries the number; its parent is the face to tap.
    return choice == texts.end() ? nullptr : findByText(*choice, openDialog())->parent();
}

void AppTest::answerGate(bool rightly) {
    const Node* const answer = gateAnswer(rightly);
    ASSERT_NE(answer, nullptr) << "no gate, or no such answer on it";
    tap(answer);
    finishSceneChange();
}

// Lists each child directly before its own descendants and leaves out the root: for children B and
// D, with C below B, the result is B, C, D. A null root stands for the running scene.
std::vector<Node*> AppTest::descendants(const Node* root) {
    std::vector<Node*> found;
    for (const auto& child : (root ? root : scene())->children()) {
        found.push_back(child);
        std::ranges::copy(descendants(child), std::back_inserter(found));
    }
    return found;
}

Node* AppTest::findBySelector(const std::string& selector, const Node* root) {
    return ZanuApp::Common::DomUtils::querySelector(root ? root : scene(), selector);
}

Node* AppTest::findByText(const std::string& text, const Node* root) {
    for (Engine::Label* label : findAll<Engine::Label>(root)) {
        if (label->isVisibleInTree() && label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

Node* AppTest::findByImage(const std::string& file, const Node* root) {
    for (Node* node : descendants(root)) {
        if (node->isVisibleInTree() && showsImage(node, file)) {
            return node;
        }
    }
    return nullptr;
}

std::vector<std::string> AppTest::textsShown(const Node* root) {
    std::vector<std::string> texts;
    for (const Engine::Label* label : findAll<Engine::Label>(root)) {
        if (label->isVisibleInTree()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

// Compares texture identity, not pixels, so the sprite must share the cached texture. The check
// for a texture keeps two nulls from passing as a match.
bool AppTest::showsImage(const Node* node, const std::string& file) {
    const auto* const sprite = dynamic_cast<const Engine::Sprite*>(node);
    return sprite && sprite->texture() && sprite->texture() == Engine::TextureCache::get().find(file);
}

bool AppTest::showsFrameOf(const Node* node, const std::string& file) {
    const auto* const sprite = dynamic_cast<const Engine::Sprite*>(node);
    if (!sprite || !sprite->texture()) {
        return false;
    }
    // The shown texture's size sets how much of the file is decoded, so both pixel blocks cover
    // equal areas.
    const Engine::Texture* const shown = sprite->texture();
    const Engine::Ptr<Engine::Texture> decoded = Engine::TextureCache::decodePart(
        file, {static_cast<float>(shown->pixelWidth()), static_cast<float>(shown->pixelHeight())}, {});
    return decoded && decoded->read() == shown->read();
}

bool AppTest::liesInsideWindow(const Node* node) {
    constexpr float kRounding = 0.01F;
    const Engine::Size window = Engine::View::get().windowSize();
    const Engine::Rect box = node->worldBox();
    return box.minX() > -kRounding && box.minY() > -kRounding && box.maxX() < window.width + kRounding &&
           box.maxY() < window.height + kRounding;
}

// The casts to int keep the decimals of a float, as in "1366.000000", out of the name, since a
// test name may not hold a dot.
std::string EveryScreenTest::nameOf(const testing::TestParamInfo<Engine::Size>& screen) {
    return std::to_string(static_cast<int>(screen.param.width)) + "x" +
           std::to_string(static_cast<int>(screen.param.height));
}
