/*
 * Drives the parents page through a running app and checks its gate, its stored settings, its ads
 * and the way it leaves. Most tests reach the page through kAddress, which skips the gate, while
 * the first one clicks the settings button and answers the gate. The layout test then opens the
 * page once per row of kLayouts, changing the configured app id between rows while the app keeps
 * running. Sound and music switches, recorded dialogs and the configured app id therefore carry
 * over from row to row and must be back in their starting state when a row ends.
 */
#include "core/configuration/RegisteredApps.h"
#include "core/sound/AudioManager.h"
#include "engine/audio/AudioEngine.h"
#include "pages/parents/ParentPageLayer.h"
#include "pages/piano/HomePageLayer.h"
#include "shell/Navigator.h"
#include "support/app/AppTest.h"
#include "support/app/ScriptedAds.h"
#include "support/engine/JavaVm.h"
#include "ui/ZOrder.h"

namespace {

using Engine::Node;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using ZanuApp::Common::AudioManager;
using ZanuApp::Common::ParentPageLayer;
using ZanuApp::Common::VxAd;
using ZanuApp::Controls::ToggleButton;
using ZanuApp::Page::HomePageLayer;
namespace Apps = ZanuApp::Common::RegisteredApps;

const std::string kAddress = AppTest::addressOf("ParentPageLayer");

using ParentsPage = AppTest;

TEST_F(ParentsPage, LiesBehindTheGateAndBringsItsOwnMusicAndAds) {
    launch();
    // The gate is failed first and passed second, so that a page which opened regardless of the
    // answer would be caught by the null check between the two.
    click(findByImage("app/buttons/button_settings.png"));
    failGate();
    EXPECT_EQ(find<ParentPageLayer>(), nullptr);

    click(findByImage("app/buttons/button_settings.png"));
    passGate();
    ASSERT_NE(find<ParentPageLayer>(), nullptr);
    EXPECT_THAT(musicHeard(), EndsWith("app/sfx/background_1.mp3"));
    EXPECT_FLOAT_EQ(Engine::AudioEngine::get().musicVolume(), 0.3F);
    std::vector<std::string> adIds;
    for (const VxAd* slot : findAll<VxAd>()) {
        adIds.push_back(slot->getAdId());
        EXPECT_EQ(slot->localZOrder(), ZanuApp::Common::kTopZOrder);
    }
    // ElementsAre compares in order, so the top ad has to come before the left panel in the order
    // in which findAll returns them.
    EXPECT_THAT(adIds, ElementsAre("AdId_ParentsControl_Top", "AdId_Tintwell_Panel_Left"));
}

TEST_F(ParentsPage, OpensWithTheStoredSettingsAndSwitchesThemBackOn) {
    setSetting("sound_enabled", "false");
    setSetting("music_enabled", "false");
    open(kAddress);
    EXPECT_EQ(musicHeard(), "");

    click(findByImage("app/buttons/button_music_off.png"));
    EXPECT_THAT(musicHeard(), EndsWith("background_1.mp3"));
    // The two settings are stored apart: switching the music back on must leave the sound setting
    // as it was.
    EXPECT_EQ(setting("sound_enabled"), "false");
    click(findByImage("app/buttons/button_vol_off.png"));
    EXPECT_NE(findByImage("app/buttons/button_vol_on.png"), nullptr);
    EXPECT_EQ(setting("sound_enabled"), "true");

    // A touch that has merely begun must not switch anything. Sound is on by now, so a callback
    // that acted on Began would turn the stored value back to false.
    find<ParentPageLayer>()->soundSettingCallback(nullptr, Engine::TouchEventType::Began, "");
    EXPECT_EQ(setting("sound_enabled"), "true");
}

TEST_F(ParentsPage, EachPageTakesItsAdsDownBeforeTheNextShowsItsOwn) {
    startJavaVm();
    ScriptedAds::install();
    // Each call names the unit by the end of its id.
    const auto inOrder = [](std::initializer_list<std::pair<const char*, const char*>> calls) {
        // Builds one pattern out of all the pairs. A load and a show of piano-top give ".*load
        // [a-z-]*piano-top.*show [a-z-]*piano-top", which demands the order but lets other calls
        // stand in between.
        std::string pattern;
        for (const auto& [call, unit] : calls) {
            pattern += std::string(".*") + call + " [a-z-]*" + unit;
        }
        return ContainsRegex(pattern);
    };
    launch();
    EXPECT_THAT(ScriptedAds::takeCalls(), inOrder({{"load", "piano-top"}, {"show", "piano-top"}}));
    open(kAddress);
    EXPECT_THAT(ScriptedAds::takeCalls(), inOrder({{"dispose", "piano-top"},
                                                   {"load", "parents-top"},
                                                   {"load", "panel-left"},
                                                   {"show", "parents-top"},
                                                   {"show", "panel-left"}}));
    pressBack();
    EXPECT_THAT(
        ScriptedAds::takeCalls(),
        inOrder({{"dispose", "parents-top"}, {"dispose", "panel-left"}, {"load", "piano-top"}, {"show", "piano-top"}}));
}

TEST_F(ParentsPage, AVisitLeavesNothingBehind) {
    const auto visit = [this] {
        open(kAddress);
        pressBack();
        stepSeconds(1);
        return Engine::Object::liveCount();
    };
    // The first visit sets the baseline, so objects that are made once and then kept do not count
    // as a leak. What fails is growth on the second visit.
    const int afterOne = visit();
    EXPECT_EQ(visit(), afterOne);
    EXPECT_NE(find<HomePageLayer>(), nullptr);
}

using ParentsLayout = EveryScreenTest;
ON_EVERY_SCREEN(ParentsLayout);

// What one app's version of the page has to show. A null share means that the app has no share
// button, and the test then expects no social media dialog.
struct Layout {
    const char* app;
    const char* ownImage;
    const char* leave;
    const char* rate;
    const char* share = nullptr;
};

// The last row uses an id that belongs to no listed app and repeats the images of TintWell, which
// makes that layout the expected fallback.
constexpr std::array kLayouts{
    Layout{Apps::MeloDrift, "app/ui/button_container_right_top.png", "app/buttons/button_back.png",
           "app/buttons/button_rate.png"},
    Layout{Apps::SnuggleBeast, "app/ui/button_container_top.png", "app/ui/button_back.png", "app/ui/button_rate.png"},
    Layout{Apps::GlyphWend, "app/ui/button_container_top.png", "app/ui/button_back.png", "app/ui/button_rate.png"},
    Layout{Apps::PipkinHue, "app/ui/button_container_left_top.png", "app/ui/button_back.png", "app/ui/button_rate.png"},
    Layout{Apps::CrayonDell, "app/backgrounds/background_home.png", "app/buttons/back.png", "app/buttons/rateus.png",
           "app/buttons/share.png"},
    Layout{Apps::TintWell, "common/flyouts/parents/board.png", "common/buttons/home.png",
           "common/flyouts/parents/rate_us.png"},
    Layout{"Unlisted", "common/flyouts/parents/board.png", "common/buttons/home.png",
           "common/flyouts/parents/rate_us.png"},
};

TEST_P(ParentsLayout, EveryAppsControlsAreOnScreenAndWork) {
    WatchedPlatform& platform = watchPlatform();
    launch();
    const AudioManager* const audio = AudioManager::getInstance();
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.app);
        configure().appId = layout.app;
        open(kAddress);
        saveScreenshot(std::string("parents_") + layout.app + "_" + screenName());
        EXPECT_NE(findByImage(layout.ownImage), nullptr);
        const auto use = [this](const Node* control) {
            EXPECT_TRUE(control && liesInsideWindow(control));
            click(control);
        };

        const std::vector<ToggleButton*> switches = findAll<ToggleButton>();
        ASSERT_EQ(switches.size(), 2);
        // Both settings start on. The first round gives sound off with music on, then both off;
        // the second gives sound on with music off, then both on. Each row so ends as the next one
        // needs it.
        for (const bool on : {false, true}) {
            use(switches[0]);
            EXPECT_EQ(std::pair(audio->isSoundEnabled(), audio->isMusicEnabled()), std::pair(on, !on));
            use(switches[1]);
            EXPECT_EQ(std::pair(audio->isSoundEnabled(), audio->isMusicEnabled()), std::pair(on, on));
        }

        std::vector<std::string> dialogs{ZanuApp::Common::kRateUsDialog};
        use(findByImage(layout.rate));
        if (layout.share) {
            dialogs.emplace_back(ZanuApp::Common::kSocialMediaDialog);
            use(findByImage(layout.share));
        }
        // The exchange empties the record while reading it, so the next row compares its own
        // dialogs alone.
        EXPECT_EQ(std::exchange(platform.dialogs, {}), dialogs);

        configure().appId.reset();  // the address of the home page below names this app
        use(findByImage(layout.leave));
        EXPECT_NE(find<HomePageLayer>(), nullptr);
        EXPECT_TRUE(ZanuApp::Services::Navigator::isHome());
    }
    EXPECT_EQ(timesLogged("is missing"), 0);
}

}  // namespace
