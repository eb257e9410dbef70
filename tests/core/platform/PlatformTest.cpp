/*
 * Checks the platform layer with no Java running, so the C++ side has to answer by itself. Time is
 * moved by hand to reach the moments at which locks lift, and the frame size is set to choose
 * images. Other tests follow a secret token, a request body and the app's id to where they end up.
 * Most of them go through the shared platform object, while two also use the base class for its
 * own answers.
 */
#include <chrono>
#include <filesystem>
#include <optional>

#include "core/platform/DeviceInfo.h"
#include "core/platform/JAVABridge.h"
#include "core/platform/JAVAEnv.h"
#include "core/util/Identity.h"
#include "core/util/Numbers.h"
#include "engine/base/Clock.h"
#include "engine/io/Credentials.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/View.h"
#include "support/core/CoreTest.h"
#include "support/engine/LoopbackServer.h"

namespace ZanuApp::Common {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using testing::Not;

class Platform : public CoreTest {
protected:
    static constexpr const char* kFirstStart = "appInitTimeMS";

    /// Runs both timers as a launch does, and answers the rating lock and the sharing lock.
    std::string locksAtStart() {
        platform.markUserRateusComplete();
        platform.markUserShareComplete();
        // Shows both locks in one text: "/" means that neither has been lifted, "false/" that only
        // the rating lock has.
        return setting("showRateUsLocksOnQuizzes") + "/" + setting("showSocialLocksOnQuizzes");
    }

    PlatformInterop& platform = *PlatformInterop::getInstance();
};

TEST_F(Platform, LocksLiftJustAfterTwoAndFourDays) {
    // The waits add up to 0, 48 h, 48 h + 1 ms, 96 h and 96 h + 1 ms. The first round stores the
    // time of the first start, and exactly 48 or 96 hours are not yet enough.
    for (const auto& [wait, locks] : {std::pair<std::chrono::milliseconds, const char*>{0ms, "/"},
                                      {48h, "/"},
                                      {1ms, "false/"},
                                      {48h - 1ms, "false/"},
                                      {1ms, "false/false"}}) {
        Engine::Clock::advanceByHand(wait);
        EXPECT_EQ(locksAtStart(), locks);
    }
}

TEST_F(Platform, FirstStartThatIsNoNumberIsStoredAnew) {
    // A word, a number with a tail, a negative one and one too large for 64 bits. Each is replaced
    // by the present time, so the wait begins again and no lock lifts.
    for (const char* stored : {"soon", "12x", "-5", "99999999999999999999999"}) {
        setSetting(kFirstStart, stored);
        EXPECT_EQ(locksAtStart(), "/") << stored;
        EXPECT_EQ(setting(kFirstStart), std::to_string(Utilities::getTicks())) << stored;
    }
}

TEST_F(Platform, LocksLiftForGoodWhenTheClockHasStartedAgain) {
    // A first start 1 ms ahead of the clock can only stem from before a restart of the ticks. The
    // time passed is unknown, and both locks lift at once.
    setSetting(kFirstStart, std::to_string(Utilities::getTicks() + 1));
    EXPECT_EQ(locksAtStart(), "false/false");

    setSetting(kFirstStart, "");
    locksAtStart();
    // Once both locks are lifted the timers leave the first start alone, so the blank is not
    // filled again.
    EXPECT_EQ(setting(kFirstStart), "");
}

TEST_F(Platform, ShippedImagesServeEveryScreen) {
    PlatformInteropBase byHeight;
    // The base class goes by height alone: up to 540 small, up to 768 medium, above that large.
    // The app's own platform object ignores the height and answers with the medium set until the
    // large splash image is among the assets.
    for (const auto& [height, expected] : {std::pair{540.0F, &kSmallResources},
                                           {541.0F, &kMediumResources},
                                           {768.0F, &kMediumResources},
                                           {769.0F, &kLargeResources}}) {
        Engine::View::get().setFrameSize({2340, height});
        EXPECT_EQ(byHeight.getResourceInfo(), expected) << height;
        EXPECT_EQ(platform.getResourceInfo(), &kMediumResources) << height;
    }
    writeAsset(PlatformInterop::ipadhdSplash, "image");
    EXPECT_EQ(platform.getResourceInfo(), &kLargeResources);
}

TEST_F(Platform, AccessTokenReachesNoFileAndNoLog) {
    const std::string token = "s3cret-token";
    platform.onFacebookConnectSuccess(token);
    // Writes another setting after the token came in, so that a token kept among the settings
    // would reach the disk and be found by the search below.
    setSetting("another", "setting");
    EXPECT_EQ(Engine::Credentials::get("facebookAccessToken"), token);
    EXPECT_EQ(timesLogged(token), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        // Folders are listed too and cannot be read as files; they count as empty.
        EXPECT_THAT(Engine::Files::read(entry.path()).value_or(""), Not(HasSubstr(token))) << entry;
    }

    // A refused login also clears the token of the earlier one.
    platform.onFacebookConnectError("denied");
    EXPECT_EQ(Engine::Credentials::get("facebookAccessToken"), "");
}

TEST_F(Platform, PostSendsTheBodyUpToItsFirstZero) {
    LoopbackServer server;
    server.serve("/scores", "thanks");
    std::optional<Engine::HttpClient::Response> answer;
    // The s suffix keeps the zero and the "b=2" behind it in the string, so the cut seen by the
    // server is made by httpPost().
    platform.httpPost(server.address("/scores"), "a=1\0b=2"s, [&](const auto& response) { answer = response; });

    // Must stop the test on failure, since the lines below read an answer that would not be there.
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->body, "thanks");
    EXPECT_EQ(answer->tag, "PostData");
    EXPECT_THAT(server.posts(), testing::ElementsAre("a=1"));
}

TEST_F(Platform, ActivityClassFollowsTheAppAndItsEdition) {
    struct Case {
        const char* appId;
        bool underground;
        const char* className;
    };
    // Ids are compared with their case: "melodrift" does not get the class of "MeloDrift" but the
    // one that "CrayonDell" has. The underground edition changes the class for the same id, as the
    // two MeloDrift cases show.
    for (const Case& each : {
             Case{"MeloDrift", false, "com.tivorandix.melodrift.MeloDrift"},
             Case{"GlyphWend", false, "com.tivorandix.apps.quillmarsh.GlyphWend"},
             Case{"CrayonDell", false, "com.tivorandix.crayonfen.Hueloft"},
             Case{"melodrift", false, "com.tivorandix.crayonfen.Hueloft"},
             Case{"FurrowMane", true, "com.tivorandix.furrowvale.FurrowMane"},
             Case{"MeloDrift", true, "com.tivorandix.apps.snugglewick.SnuggleBeast"},
         }) {
        configure().appId = each.appId;
        configure().underground = each.underground;
        EXPECT_EQ(JAVABridge::getActivityClassName(), each.className);
    }
}

TEST_F(Platform, BaseMakesItsOwnGuids) {
    PlatformInteropBase base;
    // Utilities::guid() asks the registered platform object, so this swap puts the base class's
    // own generator to the test.
    Services::AppManager::get()->setPlatformInteropInstance(&base);
    const std::string first = Utilities::guid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Utilities::guid(), first);
}

TEST_F(Platform, WithoutJavaEveryCallIsSkipped) {
    const PlatformInterop::EventParameters parameters{{"key", "value"}};
    platform.logFirebaseEvent("event", &parameters);
    platform.openUrl("https://example.org/");
    EXPECT_TRUE(platform.ShowDialog(kRateUsDialog));
    // Two empty texts joined are empty, so one check covers both calls.
    EXPECT_EQ(platform.createGuid() + platform.getCampaignUri(), "");
    EXPECT_EQ(platform.getMarket(), PlatformInteropBase::kNotDefined);
    EXPECT_FALSE(JAVAEnv());

    Engine::View::get().setFrameSize({1366.6F, 768.9F});
    // Fractions of the frame size are cut off, not rounded: 1366.6 gives 1366. Language and
    // country stay blank, while the base class below has fixed texts for them.
    EXPECT_EQ(DeviceInfo::getInstance()->getUserAgent(), "MeloDrift,1366x768,,");
    EXPECT_EQ(DeviceInfoBase().getUserAgent(), "MeloDrift,ANDROID.unknown,en,Mkt.Undefined");
    EXPECT_EQ(DeviceInfoBase().getPackageName(), "MeloDrift-1.0.0.6");
}

}  // namespace
}  // namespace ZanuApp::Common
