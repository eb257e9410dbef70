/*
 * Follows the app from launch to its first page: the splash, the home page, an address given at
 * launch, the sweep of leftover drafts and the factory's names. Tests about the splash launch the
 * app and step time by hand, while the others start on a blank home page. Overrides in the factory
 * and the settings have to be made before the launch to have an effect on it. The last group
 * listens to the mixer's recorded output, so it judges what can be heard and not what was
 * requested.
 */
#include <fstream>

#include "core/sound/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/widgets/VideoPlayer.h"
#include "shell/BigFactory.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"
#include "shell/scenes/BaseLayer.h"
#include "shell/scenes/HomePageScene.h"
#include "shell/startup/DraftSweep.h"
#include "support/app/AppTest.h"
#include "support/engine/Folders.h"
#include "support/engine/Recording.h"
#include "ui/AssetStore.h"

namespace ZanuApp::Common {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
namespace Navigator = Services::Navigator;

using Startup = AppTest;
using StartupScreen = EveryScreenTest;
ON_EVERY_SCREEN(StartupScreen);

TEST_P(StartupScreen, TheSplashFillsAWindowThatSuitsTheScreen) {
    // The height stays 320 and the width follows the screen: 1280 / 800 * 320 = 512. The 1024x768
    // screen is the exception, since its ratio would give about 427 but 568 is expected.
    const std::map<std::string, float> widths{
        {"1280x800", 512}, {"1366x768", 569.17F}, {"2340x1080", 693.33F}, {"1024x768", 568}};
    launchApplication();
    stepFrames();
    const Engine::View& view = Engine::View::get();
    EXPECT_NEAR(view.windowSize().width, widths.at(screenName()), 1);
    EXPECT_EQ(view.windowSize().height, 320);
    EXPECT_FLOAT_EQ(view.contentScale(), 2.4F);
    EXPECT_THAT(Engine::Files::searchPaths(),
                ElementsAre("fonts/", "audioxlf/", "json/", "language/", "ads/", "audio_mid/", "ipad/"));

    EXPECT_EQ(pixelAt({2, 2}).rgb(), (Engine::Color3{0x46, 0xb7, 0x67}));
    EXPECT_TRUE(liesInsideWindow(findByImage(AssetStore::Image_Splash_Screen)));
    saveScreenshot("splash_" + screenName());
}

// Keeps the address it is loaded with as its name, which lets the test read back what the layer
// was told.
class NamedLayer : public BaseLayer {
public:
    bool load(const std::string& uri) override {
        setName(uri);
        return true;
    }
};

TEST_F(Startup, TheSplashGivesWayToTheHomePageWhoseLayerIsToldItsAddress) {
    const WatchedPlatform& platform = watchPlatform();
    BigFactory::registerwithFactory("TintWell.HomePageLayer", [](auto...) { return Engine::makePooled<NamedLayer>(); });
    launchApplication();
    // Still on the splash after 0.08 seconds and on the home page by 0.14. The splash counts as a
    // page view, which makes two below, but it does not enter the navigation stack.
    stepSeconds(0.08F);
    EXPECT_THAT(Navigator::navStack(), IsEmpty());
    stepSeconds(0.06F);

    ASSERT_NE(dynamic_cast<Scenes::HomePageScene*>(scene()), nullptr);
    EXPECT_EQ(scene()->childByTag(10008)->name(), "gameUrl://scene/?id=MeloDrift");
    EXPECT_THAT(Navigator::navStack(), ElementsAre("gameUrl://scene/?id=MeloDrift"));
    EXPECT_EQ(platform.firstPageLoads, 1);
    EXPECT_EQ(Services::AppManager::getPageViewCount(), 2);
    EXPECT_NE(setting("appInitTimeMS"), "");
}

TEST_F(Startup, CrayonDellPlaysItsVideoForFiveSecondsAndGoesHomeWithoutAPageTurn) {
    configure().appId = RegisteredApps::CrayonDell;
    registerBlankPage("HomePage");
    launchApplication();
    stepSeconds(2.5F);
    saveScreenshot("splash_video");
    EXPECT_TRUE(find<Engine::VideoPlayer>()->isPlaying());
    EXPECT_EQ(findByImage(AssetStore::Image_Splash_Screen), nullptr);
    stepSeconds(2.4F);
    // At 4.9 seconds the video still holds the app, and at 5.1 the home page is up. The splash
    // sound being the sole effect shows that no page turn was played.
    EXPECT_THAT(Navigator::navStack(), IsEmpty());
    stepSeconds(0.2F);
    EXPECT_EQ(scene()->name(), "HomePage");
    EXPECT_THAT(effectsHeard(), ElementsAre(EndsWith("app/sfx/splash.mp3")));
}

TEST_F(Startup, AnAddressGivenAtLaunchOpensAboveTheHomePage) {
    registerBlankPage("A");
    launchOnBlankPage(addressOf("A"));
    EXPECT_EQ(scene()->name(), "A");
    // Going back reaches the home page instead of quitting, so the home page must have been opened
    // underneath.
    pressBack();
    EXPECT_EQ(scene()->name(), "HomePage");
}

TEST_F(Startup, AnAddressGivenAtLaunchThatNamesNoPageLeavesTheAppAtHome) {
    launchOnBlankPage(addressOf("Nowhere"));
    EXPECT_EQ(scene()->name(), "HomePage");
    EXPECT_EQ(timesLogged("id=Nowhere\" names no page"), 1);
}

TEST_F(Startup, BackDuringTheSplashQuits) {
    launchApplication();
    stepFrames();
    pressBack();
    EXPECT_TRUE(hasQuit());
}

TEST_F(Startup, DraftsGoOnceTheFirstFrameShowsAndOnlyFromTheAppsOwnFoldersThatAreNoLinks) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    // Creates the missing folders and a small file, and returns the path so that the lists below
    // can be filled while the files are made.
    const auto leave = [](const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "half";
        return file;
    };
    const std::vector<fs::path> swept{leave(dataFolder() / "cached_files/123_ads.xlf.a1B2c3.draft"),
                                      leave(dataFolder() / "training_data/A.json.Zz9yX0.draft")};
    // The first two have the same form of name as the swept drafts but lie directly in the data
    // folder. The last does too, but it can be reached from the data folder only through the link
    // made below.
    const std::vector<fs::path> kept{
        leave(dataFolder() / "thesis.second.draft"), leave(dataFolder() / "notes.abcdef.draft"),
        leave(elsewhere.path() / "precious.png.ABCDEF"), leave(elsewhere.path() / "cat.png.a1B2c3.draft")};
    fs::create_directory_symlink(elsewhere.path(), dataFolder() / "colored_images");

    launchApplication();
    for (const fs::path& file : swept) {
        // The launch alone must not touch the drafts; they may go once frames are being shown.
        EXPECT_TRUE(fs::exists(file)) << file << " before the first frame";
    }
    stepFrames(2);
    // The checks below need a completed sweep, so it is brought to its end first.
    DraftSweep::finish();
    for (const fs::path& file : swept) {
        EXPECT_FALSE(fs::exists(file)) << file;
        EXPECT_EQ(timesLogged("Removed " + file.string()), 1) << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    // Counts all removals, so a file that is in neither list would be noticed as well.
    EXPECT_EQ(timesLogged("Removed"), 2);
}

TEST_F(Startup, TheFactoryKnowsTheAppsNamesAndKeepsTheKindsOfCreatorApart) {
    launchOnBlankPage();
    for (const char* name : {"TintWell.SelectionPageLayer", "TintWell.HomeTilesListViewBlock",
                             "TintWell.SelectionTilesListViewBlock", "alphabetCatagoryPage"}) {
        // These names are known to loadNode but not to createNode, although both take a name and
        // an address: a name is found only through the kind of creator it was registered with.
        EXPECT_TRUE(BigFactory::loadNode(name, "")) << name;
        EXPECT_EQ(BigFactory::createNode(name, ""), nullptr) << name;
    }
    EXPECT_NE(BigFactory::createScene("SplashScreen", ""), nullptr);
    // Names are matched with their case.
    EXPECT_EQ(BigFactory::createScene("SPLASHSCREEN", ""), nullptr);

    int argument = 0;
    // Hands its argument straight back, so getting the same pointer proves that the creator was
    // called with it unchanged.
    BigFactory::registerWithCustomFactory("echo", [](void* given) { return given; });
    EXPECT_EQ(BigFactory::createCustomFn("echo", &argument), &argument);
    EXPECT_EQ(BigFactory::createCustomFn("HomePage", &argument), nullptr);
    EXPECT_FALSE(BigFactory::loadNode("echo", ""));
}

/// The mixer's real output.
class StartupSound : public AppTest {
protected:
    // Recording starts before the tests launch the app, so it covers the sound from the beginning.
    StartupSound() { recordSound(); }

    static void playMusic() { AudioManager::getInstance()->playBackgroundMusicFromFile("app/sfx/background_1.mp3", 1); }

    Recording nextHalfSecond() {
        // Cuts off what was recorded earlier, so the peak belongs to the new half second and not
        // to louder sound before it.
        const Recording before = recorded();
        return listen(0.5F).since(before);
    }
};

TEST_F(StartupSound, TheBackgroundStopsTimeAndSoundAndTheForegroundBringsThemBack) {
    launchOnBlankPage();
    playMusic();
    EXPECT_GT(nextHalfSecond().peak(), 0);
    enterBackground();
    EXPECT_FALSE(Engine::Stage::get().isAnimating());
    nextHalfSecond();  // the mixer fades out
    EXPECT_EQ(nextHalfSecond().peak(), 0);
    enterForeground();
    EXPECT_TRUE(Engine::Stage::get().isAnimating());
    EXPECT_GT(nextHalfSecond().peak(), 0);
}

TEST_F(StartupSound, MusicThatIsSwitchedOffIsNeverHeard) {
    setSetting("music_enabled", "false");
    launchOnBlankPage();
    playMusic();
    nextHalfSecond();
    // Coming back to the foreground resumes sound, so this round trip checks that it does not
    // start music that is switched off.
    enterBackground();
    enterForeground();
    nextHalfSecond();
    // Looks at the whole recording, so even a short burst at the start would fail.
    EXPECT_EQ(recorded().peak(), 0);

    execute(ProtocolHandler::MusicOn);
    // Nothing is played anew here: switching the music on makes the music requested earlier
    // audible.
    EXPECT_GT(nextHalfSecond().peak(), 0);
}

}  // namespace
}  // namespace ZanuApp::Common
