/*
 * Checks how the shell moves between pages, how the back key unwinds dialogs and pages, and what
 * the protocol commands do. The Shell fixture puts blank pages in place of real ones, so the tests
 * see the navigation alone. Most cases open addresses, act, and then compare the page, the
 * navigation stack or the recorded platform calls. Where nothing may change, pageState() is taken
 * before and after and compared as a whole. CrayonDell runs on the same fixture with another app
 * id, because its pages turn with a transition and its back key asks before quitting.
 */
#include "core/sound/AudioManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/DrawNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "shell/BigFactory.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"
#include "shell/scenes/BaseLayer.h"
#include "shell/scenes/BaseScene.h"
#include "support/app/AppTest.h"
#include "ui/AssetStore.h"
#include "ui/flyouts/Flyout.h"
#include "ui/transitions/TransitionUtils.h"

namespace ZanuApp::Services::Navigator {
namespace {

using Common::ProtocolHandler;
using Controls::Flyout;
using Engine::Node;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* kParents = "ParentPageLayer";

class Shell : public AppTest {
protected:
    explicit Shell(const char* appId = Common::RegisteredApps::MeloDrift) {
        // The app id and the blank pages have to be in place before the launch below, which
        // already opens a page.
        configure().appId = appId;
        for (const char* name : {"A", "B", kParents, "stickerboard", "storypage", "PlayGroundPage"}) {
            registerBlankPage(name);
        }
        launchOnBlankPage();
    }

    std::string page() { return scene()->name(); }

    static Flyout* ask(const std::string& name) {
        Flyout* const dialog = Flyout::create(name, "", "", nullptr, nullptr);
        dialog->show();
        return dialog;
    }

    /// What each press of the back key leaves on top, until the app quits.
    std::vector<std::string> wayBack() {
        std::vector<std::string> way;
        // The limit of 20 ends the loop should the back key fail to quit, so the test fails on its
        // list instead of hanging. The press that quits adds no entry.
        for (pressBack(); !hasQuit() && way.size() < 20; pressBack()) {
            way.push_back(openDialog() ? openDialog()->name() : page());
        }
        return way;
    }

    static void playMusic() {
        Common::AudioManager::getInstance()->playBackgroundMusicFromFile("app/sfx/background_1.mp3", 1);
    }

    /// All that a change of page changes.
    auto pageState() {
        return std::tuple(scene(), navStack(), currentAddress(), getCurrentBackkeyPriority(), musicHeard(),
                          AppManager::getPageViewCount());
    }

    // A member initialiser runs before the constructor's body, so the platform is already being
    // watched when the app launches.
    WatchedPlatform& platform = watchPlatform();
};

using Navigation = Shell;

TEST_F(Navigation, BackWalksDialogsThenPagesAndThenQuits) {
    open(addressOf("A"));
    open(addressOf("B"));
    ask("first");
    ask("second");
    // Three levels: page B and the two dialogs on it. Home and A lie on the navigation stack but
    // do not add to this depth.
    EXPECT_EQ(getBackkeyDepth(), 3);
    pressOtherKey();
    // The first press closes "second" and leaves "first" on top, the next uncovers B, then come A
    // and the home page, and the fifth quits. An effect of the other key would shorten this list.
    EXPECT_THAT(wayBack(), ElementsAre("first", "B", "A", "HomePage"));
    EXPECT_FALSE(Engine::Stage::get().isAnimating());
}

TEST_F(Navigation, ALateClickOnABackButtonDoesNotQuitAfterTheKeyHasLeftThePage) {
    open(addressOf("A"));
    // Plays the part of a click that arrives just after the key has left the page. Handled in the
    // normal way, it would find the home page on top and quit the app.
    scene()->schedule("click", 0, [](float) { navigateBack(); });
    pressBack();
    EXPECT_EQ(page(), "HomePage");
    EXPECT_FALSE(hasQuit());
}

TEST_F(Navigation, BackKeepsItsOrderWhenDialogsCloseOutOfOrder) {
    // Made first but shown last, so the expected order proves that showing a dialog decides its
    // turn, not creating it. Three remain open at the end: second, third and late.
    const Engine::Ptr<Flyout> late = Flyout::create("late", "", "", nullptr, nullptr);
    Flyout* const first = ask("first");
    ask("second");
    first->hide();
    ask("third");
    late->show();
    EXPECT_THAT(wayBack(), ElementsAre("third", "second", "HomePage"));
}

TEST_F(Navigation, ADialogThatGoesWithItsPageDoesNotLetBackQuitFromUnderTheNext) {
    ask("left behind");
    // The dialog is not closed but goes down with its page. If its claim on the back key outlived
    // it, the list below would differ from a single step back to the home page.
    navigateToHome();
    finishSceneChange();
    EXPECT_EQ(getCurrentBackkeyPriority(), 120);
    ask("new");
    EXPECT_THAT(wayBack(), ElementsAre("HomePage"));
}

TEST_F(Navigation, APageIsStackedOnceAndHomeStartsOver) {
    for (const char* name : {"A", "B", "A"}) {
        open(addressOf(name));
    }
    // The second visit to A adds no entry and does not move the old one, so B stays last. Going
    // back then drops B and arrives at A again.
    EXPECT_THAT(navStack(), ElementsAre(homeAddress(), addressOf("A"), addressOf("B")));
    pressBack();
    EXPECT_EQ(page(), "A");
    EXPECT_EQ(currentAddress(), addressOf("A"));

    navigateToStoryPage();
    // The story page replaces the whole stack instead of being added to it, just as going home
    // does.
    EXPECT_THAT(navStack(), ElementsAre(addressOf("storypage")));
    execute(ProtocolHandler::GoHome);
    EXPECT_THAT(navStack(), ElementsAre(homeAddress()));
    EXPECT_EQ(page(), "HomePage");
}

TEST_F(Navigation, ANewPageStopsTheAudioCountsAViewAndFreesTheOld) {
    // Counted on the blank home page. After A and a forgotten dialog the test returns to the same
    // kind of page, so any surplus would be something that was not freed.
    const int objects = Engine::Object::liveCount();
    const int views = AppManager::getPageViewCount();
    playMusic();
    open(addressOf("A"));
    EXPECT_EQ(musicHeard(), "");
    EXPECT_EQ(AppManager::getPageViewCount(), views + 1);
    ask("left behind");
    open(homeAddress());
    EXPECT_EQ(Engine::Object::liveCount(), objects);
}

TEST_F(Navigation, AnAddressThatNamesNothingChangesNothing) {
    // Two creators that fail in different ways: one returns a node that is not a scene, the other
    // returns null. Both must count as naming no page.
    Common::BigFactory::registerwithFactory("NoScene", [](auto...) { return Node::create(); });
    Common::BigFactory::registerwithFactory("storypage", [](auto...) { return nullptr; });
    open(addressOf("A"));
    playMusic();
    ask("dialog");
    const auto before = pageState();
    // Counted with the dialog open, since a failed address must leave that alone too. The way back
    // at the end confirms it by needing one extra press to reach A.
    const std::size_t nodes = findAll().size();
    // The address made of percent signs shows that an address is logged as plain text and not read
    // as a format.
    for (const char* address : {"gameUrl://scene/?id=Nowhere", "gameUrl://scene/?id=NoScene", "", "%s%n",
                                "gameUrl://MUSICOFF", "gameUrl://layer?id=Nowhere", "gameUrl://layer"}) {
        SCOPED_TRACE(address);
        forgetLog();
        execute(address);
        EXPECT_EQ(timesLogged("names no"), 1);
        EXPECT_EQ(pageState(), before);
    }
    navigateToStoryPage();
    EXPECT_EQ(pageState(), before);
    EXPECT_EQ(findAll().size(), nodes);
    EXPECT_THAT(wayBack(), ElementsAre("A", "HomePage"));
}

TEST_F(Navigation, ALayerComesInOverThePageAndChangesNothingElse) {
    Node* panel = nullptr;
    Common::BigFactory::registerwithFactory("Note", [&](auto...) {
        Node* const layer = Node::create();
        panel = Node::create();
        panel->setPosition({100, 100});
        // The tag is how the transition finds the part that it has to move; the layer around it
        // stays where it is.
        layer->addChild(panel, 0, Common::TransitionUtils::kContentPanelTag);
        return layer;
    });
    playMusic();
    const auto before = pageState();
    const float width = scene()->contentSize().width;
    // Where the panel stands right after opening, given its resting place at 100, 100. Coming from
    // the right it starts one page width further on, and from the top it starts at y 320. An
    // unknown transition leaves it in place and gives its layer the ordinary order 0.
    const std::map<std::string, Engine::Vec2> starts{{"flyInLeft", {100 + width, 100}}, {"flyIn_Top", {100, 320}},
                                                     {"jumpInBottom", {100, 0}},        {"flyIn_Bottom", {100, 0}},
                                                     {"flyFadeInBottom", {100, 90}},    {"other", {100, 100}}};
    for (const auto& [transition, start] : starts) {
        SCOPED_TRACE(transition);
        open("gameUrl://layer?id=Note&transition=" + transition);
        EXPECT_EQ(panel->position(), start);
        EXPECT_EQ(panel->parent()->parent(), scene());
        EXPECT_EQ(panel->parent()->localZOrder(), transition == "other" ? 0 : 2147483647);
    }
    EXPECT_EQ(pageState(), before);
}

TEST_F(Navigation, TheTenthPageAndTheWayBackFromItStartWithAnEmptyTextureCache) {
    const auto isCached = [] { return Engine::TextureCache::get().find(Common::AssetStore::Image_Splash_Screen); };
    const auto cache = [] { Engine::TextureCache::get().load(Common::AssetStore::Image_Splash_Screen); };
    EXPECT_FALSE(isCached()) << "the splash leaves nothing behind";
    cache();
    // The home page from the launch counts as the first, so the loop starts at 2. The failed
    // address in each round must neither count nor empty the cache, which is why the check sits
    // between it and the real page.
    for (int number = 2; number <= 10; ++number) {
        open(addressOf("Nowhere"));
        EXPECT_TRUE(isCached()) << number;
        // The number makes each address different. Equal ones would share a stack entry, and the
        // stack would not grow to ten, which is what leaves nine after going back.
        open(addressOf("A") + "&n=" + std::to_string(number));
    }
    EXPECT_FALSE(isCached());

    cache();
    pressBack();
    finishSceneChange();
    EXPECT_EQ(navStack().size(), 9);
    EXPECT_FALSE(isCached());
}

TEST_F(Navigation, ABadgeCountsWhatKeepsTheAppFromShipping) {
    EXPECT_EQ(find<Engine::DrawNode>(), nullptr);
    // Set after the launch, where no badge was drawn, and picked up by the next page. Debug on and
    // the cache off are two reasons, hence the text "2".
    configure().debug = true;
    configure().cacheEnabled = false;
    open(addressOf("A"));
    EXPECT_EQ(centreOf(findByText("2")), (Engine::Vec2{17, 17}));
    EXPECT_GT(pixelAt({7, 17}).r, 200);
}

TEST_F(Navigation, ALayerThatHearsTheBackKeyLeavesLateAndNeverFromUnderADialog) {
    show(Engine::makePooled<Common::BaseLayer>())->setKeyboardEnabled(true);
    ask("dialog");
    pressBack();
    // Longer than the half second or so that the layer waits before it quits, so a quit set off by
    // the same key press would have happened by now.
    stepSeconds(1);
    EXPECT_FALSE(hasQuit());

    Engine::Event event;
    // Calls the handler directly, so nothing but the layer acts on the key. The quit must come
    // after 0.45 and before 0.55 seconds.
    find<Common::BaseLayer>()->onKeyReleased(Engine::Key::Back, event);
    stepSeconds(0.45F);
    EXPECT_FALSE(hasQuit());
    stepSeconds(0.1F);
    EXPECT_TRUE(hasQuit());
}

class CrayonDell : public Shell {
protected:
    CrayonDell() : Shell(Common::RegisteredApps::CrayonDell) {}
};

TEST_F(CrayonDell, PagesTurnAndBackAtHomeOnlyAsks) {
    int asked = 0;
    Engine::EventDispatcher::get().addWithPriority(
        Engine::CustomListener{"BaseScene_RaiseShowExitAppDialogEvent", [&] { ++asked; }}, 1);
    forgetEffects();
    open(addressOf("A"));
    pressBack();
    pressBack();  // unheard while the page turns
    finishSceneChange();
    EXPECT_EQ(page(), "HomePage");
    // One sound for opening A and one for going back. The press made during the turn adds none,
    // and it does not ask about leaving either, as the count of one below shows.
    EXPECT_THAT(effectsHeard(), ElementsAre(EndsWith("page_transition.mp3"), EndsWith("page_transition.mp3")));

    pressBack();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(hasQuit());
}

using Command = Shell;

TEST_F(Command, OpensItsPageWithoutAGate) {
    const std::map<std::string, std::string> pages{
        {ProtocolHandler::PlayNow, "gameUrl://page?id=PlayGroundPage&type=play"},
        {ProtocolHandler::Score, "gameUrl://page?id=stickerboard"},
        {ProtocolHandler::Storypage, ProtocolHandler::Storypage},
        {addressOf(kParents), addressOf(kParents)},
        {ProtocolHandler::GoHome, homeAddress()}};
    for (const auto& [command, address] : pages) {
        execute(command);
        EXPECT_EQ(currentAddress(), address);
    }
}

TEST_F(Command, SwitchesMusicAndSound) {
    // Each row holds a command and the music and sound states expected after it, starting from
    // both on. Off and on may be repeated without effect, while a toggle flips its own switch and
    // leaves the other.
    const std::vector<std::tuple<const char*, bool, bool>> steps{
        {ProtocolHandler::MusicOff, false, true},     {ProtocolHandler::MusicOff, false, true},
        {ProtocolHandler::MusicToggle, true, true},   {ProtocolHandler::SoundToggle, true, false},
        {ProtocolHandler::MusicToggle, false, false}, {ProtocolHandler::MusicOn, true, false},
        {ProtocolHandler::MusicOn, true, false},      {ProtocolHandler::SoundToggle, true, true}};
    for (const auto& [command, music, sound] : steps) {
        execute(command);
        EXPECT_EQ(Common::AudioManager::getInstance()->isMusicEnabled(), music) << command;
        EXPECT_EQ(Common::AudioManager::getInstance()->isSoundEnabled(), sound) << command;
    }
}

TEST_F(Command, SomeDoNothingAndSomeNeedNoGate) {
    forgetLog();
    for (const char* command : {ProtocolHandler::NoAction, ProtocolHandler::Stickers, ProtocolHandler::playEffect}) {
        execute(command);
    }
    // Doing nothing differs from not being understood: an address that names nothing leaves a line
    // in the log, these commands leave none.
    EXPECT_THAT(logLines(), IsEmpty());
    execute(ProtocolHandler::ParentsRateUs);
    EXPECT_THAT(platform.dialogs, ElementsAre("RATEUS_DIALOG"));
    execute(ProtocolHandler::QuitGame);
    EXPECT_TRUE(hasQuit());
}

TEST_F(Command, WhatIsGuardedRunsForTheRightAnswerOnly) {
    // The condition is tested twice, after a wrong answer and after a right one. An empty refusal
    // means that the wrong answer must leave no line from ProtocolHandler at all.
    struct Case {
        const char* command;
        std::function<bool()> hasRun;
        std::string refusal;
    };
    // The rows share one app and build on each other, so their order matters. The first leaves the
    // parents page open, from which the first ExitApp goes home and the second, now at home,
    // quits. The link rows count what has been opened so far.
    const std::vector<Case> cases{
        {ProtocolHandler::ParentsControl, [&] { return page() == kParents; }, "parentsControlParentalInterceptReject"},
        {ProtocolHandler::RateUs, [&] { return platform.dialogs.size() == 1; }, "defaultParentalInterceptReject"},
        {"http://a.test", [&] { return platform.links == std::vector<std::string>{"http://a.test"}; }, ""},
        {"https://b.test/market://", [&] { return platform.links.size() == 2; }, ""},
        {ProtocolHandler::ExitApp, [&] { return page() == "HomePage"; }, "exitAppInterceptReject"},
        {ProtocolHandler::ExitApp, [&] { return hasQuit(); }, "exitAppInterceptReject"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.command);
        forgetLog();
        execute(one.command);
        failGate();
        EXPECT_FALSE(one.hasRun());
        EXPECT_EQ(timesLogged("ProtocolHandler::" + one.refusal), one.refusal.empty() ? 0 : 1);
        execute(one.command);
        passGate();
        EXPECT_TRUE(one.hasRun());
        EXPECT_FALSE(isGateOpen());
    }
}

TEST_F(Command, TheMoreAppsGateLeadsNowhere) {
    const auto before = pageState();
    execute(ProtocolHandler::HomePageMoreApps);
    EXPECT_EQ(ProtocolHandler::getInstance()->uri(), ProtocolHandler::HomePageMoreApps);
    passGate();
    EXPECT_FALSE(isGateOpen());
    EXPECT_EQ(pageState(), before);
}

TEST_F(Command, AStoreLinkOpensAfterOkEvenIfALateClickCameBetween) {
    execute("market://details?id=a");
    EXPECT_EQ(openDialog()->name(), "store");
    click(findByText("Cancel"));
    execute("market://details?id=b");
    // Another command arrives while the dialog is open. OK must still open the link that this
    // dialog was shown for, neither the cancelled one nor whatever was executed last.
    execute(ProtocolHandler::SoundToggle);
    click(findByText("OK"));
    EXPECT_THAT(platform.storeLinks, ElementsAre("market://details?id=b"));
}

TEST_F(Command, APrefixHandlerTakesEveryAddressThatContainsItsPrefix) {
    std::vector<std::string> taken;
    ProtocolHandler::getInstance()->registerwithProtocolHandler("quit", [&](const std::string& address) {
        taken.push_back(address);
        // Returning false does not hand the address back: the app must not quit, although the
        // command would normally make it do so.
        return false;
    });
    execute(ProtocolHandler::QuitGame);
    execute(ProtocolHandler::NoAction);
    EXPECT_THAT(taken, ElementsAre(ProtocolHandler::QuitGame));
    EXPECT_FALSE(hasQuit());
}

}  // namespace
}  // namespace ZanuApp::Services::Navigator
