/*
 * Runs the calls between C++ and Java against a real virtual machine and looks at what comes out
 * on the other side. Each test first sets its environment variables, then starts Java, and then
 * calls the platform object. Effects are read from two places: the log captured by a Java helper
 * class, and the file in which a fake link opener notes its arguments. Results that return to the
 * app arrive only when frames are stepped, so tests wait for the openers first and step
 * afterwards.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/utsname.h>

#include "core/events/GlobalEventHub.h"
#include "core/platform/DeviceInfo.h"
#include "core/platform/JAVABridge.h"
#include "core/platform/JAVAEnv.h"
#include "core/platform/PlatformRequests.h"
#include "core/util/Identity.h"
#include "engine/host/Jni.h"
#include "engine/io/Files.h"
#include "support/core/CoreTest.h"
#include "support/engine/JavaVm.h"

namespace ZanuApp::Common {
namespace {

using testing::HasSubstr;

/// A real Java VM, on a desktop whose only program is an opener that notes its arguments and fails for "broken" links.
class JavaBridge : public CoreTest {
protected:
    JavaBridge() {
        const std::filesystem::path opener = dataFolder() / "xdg-open";
        // Each argument gets its own brackets, which shows whether an address was split. The
        // script uses only what the shell has built in, because PATH offers no other program. The
        // unnamed stream closes at the end of this statement, so the file is complete before it is
        // run.
        std::ofstream(opener) << "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\ncase $1 in *broken*) exit 4;; esac\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        setenv("PATH", dataFolder().c_str(), 1);
        // A UTF-8 locale lets Java read letters such as ö from the environment and pass them on to
        // the opener unharmed.
        setenv("LC_ALL", "C.UTF-8", 1);
        // Values from the shell that runs the tests must not leak in.
        for (const char* name : {"MELODRIFT_RATE_URL", "MELODRIFT_SHARE_URL", "MELODRIFT_CAMPAIGN_URL"}) {
            unsetenv(name);
        }
        // Notes the thread instead of the result, so a test can check both how often a rating
        // completed and where.
        GlobalEventHub::getInstance()->registerEventType1(
            GlobalEvent::RateUsCompleted, [this](int) { ratingThreads.push_back(std::this_thread::get_id()); });
    }

    /// Settings must be in place before this.
    void startJava(const std::vector<std::string>& options = {}) {
        startJavaVm(options);
        // Comes right after the start, since javaLog() is to hold what the tests' later calls
        // write.
        Engine::Jni::callStatic(kProbe, "captureLog", "()V");
    }

    static std::string javaLog() { return JAVABridge::getText(kProbe, "log"); }

    /// Waits until every opener has ended, and answers the arguments of them all.
    std::string opened() {
        Engine::Jni::callStatic(kProbe, "awaitOpeners", "()V");
        // The script appends, so the answer grows over a test and includes earlier links. If no
        // opener has run there is no file, and the text is empty.
        return Engine::Files::read(dataFolder() / "xdg-open.log").value_or("");
    }

    static constexpr const char* kProbe = "BridgeProbe";
    PlatformInterop& platform = *PlatformInterop::getInstance();
    std::vector<std::thread::id> ratingThreads;
};

TEST_F(JavaBridge, AnswersWithTheMachinesFacts) {
    // The piano sign lies outside the 16-bit range. JNI's modified UTF-8 writes such signs
    // differently from plain UTF-8, so a conversion that mixes up the two would garble it.
    setenv("MELODRIFT_CAMPAIGN_URL", "https://example.org/größe/🎹", 1);
    // Fixes language and country, which would otherwise come from the machine; the user agent and
    // the market below repeat them.
    startJava({"-Duser.language=pt", "-Duser.country=BR"});
    utsname machine{};
    uname(&machine);

    EXPECT_EQ(DeviceInfo::getInstance()->getUserAgent(),
              std::string("MeloDrift,Linux ") + machine.release + "1366x768,pt,BR");
    EXPECT_NE(DeviceInfo::getInstance()->getDeviceArch(), "");
    EXPECT_EQ(platform.getMarket(), "BR");
    EXPECT_EQ(platform.getCampaignUri(), "https://example.org/größe/🎹");
    // The fixed 4 and the 8, 9, a or b mark a random UUID, version 4.
    EXPECT_THAT(Utilities::guid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Utilities::guid(), Utilities::guid());
    EXPECT_EQ(JAVABridge::getSizeName(), "xlarge");
    EXPECT_EQ(platform.getResourceInfo(), &kMediumResources);
}

TEST_F(JavaBridge, AnalyticsGoToTheLogWhateverTheirTextAndNumber) {
    startJava();
    PlatformInterop::EventParameters parameters{{"note", "ré 🎵"}, {"key", "3"}};
    Utilities::logFirebaseEvent("ピアノ", &parameters);
    Utilities::logFirebaseEvent("bare", nullptr);
    JAVABridge::logScreen("Home");
    // The parameters are logged in the order of their keys, and a null pointer counts as having
    // none.
    EXPECT_EQ(javaLog(),
              "Analytics: event ピアノ {key=3, note=ré 🎵}\nAnalytics: event bare {}\nAnalytics: screen Home\n");

    // JNI promises room for only 16 local references, while these pairs need hundreds of Java
    // strings. The bridge has to cope with that for the last pair to arrive.
    for (int i = 0; i < 200; ++i) {
        parameters["p" + std::to_string(i)] = "v";
    }
    Utilities::logFirebaseEvent("many", &parameters);
    EXPECT_THAT(javaLog(), HasSubstr("p199=v"));
}

TEST_F(JavaBridge, MissingOrThrowingJavaGivesEmptyTextsAndLeavesTheVmUsable) {
    startJava();
    // A failed lookup and a throwing method both leave a Java exception pending. It must be
    // cleared before the next call, which is what the good answer at the end of this test proves.
    EXPECT_EQ(JAVABridge::getText(JAVABridge::kCommonClass, "noSuchMethod"), "");
    EXPECT_EQ(JAVABridge::getText(kProbe, "fail"), "");
    configure().appId = RegisteredApps::TintWell;
    EXPECT_TRUE(platform.ShowDialog(kRateUsDialog));
    EXPECT_EQ(platform.getCampaignUri(), "");

    EXPECT_EQ(JAVABridge::getSizeName(), "xlarge");
}

TEST_F(JavaBridge, OnlyWebAndStoreLinksAreOpenedAndEachAsOneArgument) {
    startJava();
    for (const char* address :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "-https://a", "ftp://a/http://b", "http://a\nb", "http://"}) {
        platform.openUrl(address);
    }
    EXPECT_EQ(opened(), "");

    // Space, semicolon, quotes and $(x) arrive unchanged inside one pair of brackets, so no shell
    // has read the address.
    platform.openUrl("https://example.org/é b?$(x);'y'");
    // Waits for the first opener, as two running side by side could note their links in either
    // order.
    opened();
    platform.openStoreUrl("market://details?id=x");
    EXPECT_EQ(opened(), "[https://example.org/é b?$(x);'y'][market://details?id=x]");
}

TEST_F(JavaBridge, RatingOpensItsAddressAndCompletesOnTheMainThread) {
    setenv("MELODRIFT_RATE_URL", "https://example.org/rate", 1);
    setenv("MELODRIFT_SHARE_URL", "https://example.org/share", 1);
    startJava();
    platform.ShowDialog("rateus_dialog");
    Utilities::shareOnSocialMedia();
    EXPECT_EQ(opened(), "[https://example.org/share]");

    Utilities::showRateusDialog();
    platform.rateAppOnStore();
    // Only the end is compared because the log still holds the shared link. The two openers may
    // finish in either order, which does not show as their addresses are equal.
    EXPECT_THAT(opened(), testing::EndsWith("[https://example.org/rate][https://example.org/rate]"));
    // The openers have ended, but the event must wait for the next frame and not come from another
    // thread.
    EXPECT_THAT(ratingThreads, testing::IsEmpty());

    stepFrames();
    EXPECT_EQ(ratingThreads, std::vector(2, std::this_thread::get_id()));
    EXPECT_EQ(setting("appRatedOnStore"), "true");
}

TEST_F(JavaBridge, WithoutTheirSettingsRatingAndSharingOnlyLog) {
    startJava();
    Utilities::showRateusDialog();
    Utilities::shareOnSocialMedia();
    EXPECT_EQ(opened(), "");
    stepFrames();
    EXPECT_THAT(ratingThreads, testing::IsEmpty());
    EXPECT_THAT(javaLog(), testing::AllOf(HasSubstr("MELODRIFT_RATE_URL"), HasSubstr("MELODRIFT_SHARE_URL")));
}

TEST_F(JavaBridge, RatingThatFailsToOpenIsNotReported) {
    setenv("MELODRIFT_RATE_URL", "https://example.org/broken", 1);
    startJava();
    // Two ways to fail: this opener runs and exits with 4 because of "broken" in the address, the
    // next cannot be started at all. The opened() between them lets the first finish before its
    // script is removed.
    Utilities::showRateusDialog();
    opened();
    std::filesystem::remove(dataFolder() / "xdg-open");
    Utilities::showRateusDialog();
    opened();
    stepFrames();
    EXPECT_THAT(ratingThreads, testing::IsEmpty());
    EXPECT_THAT(javaLog(), testing::AllOf(HasSubstr("failed with status 4"), HasSubstr("failed: ")));
}

TEST_F(JavaBridge, ScopeDetachesOnlyTheThreadThatItAttached) {
    startJava();
    // GetEnv() only looks and never attaches, so asking does not change the answer.
    const auto isAttached = [] {
        void* env = nullptr;
        return Engine::Jni::vm()->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK;
    };
    // Needs a new thread, because the one that starts the virtual machine is attached already.
    std::thread([&] {
        {
            const JAVAEnv outer;
            EXPECT_GE(outer->GetVersion(), JNI_VERSION_1_6);
            // The inner scope ends with this statement. It found the thread attached and must
            // leave it so, or outer would be left with a dead environment.
            EXPECT_EQ(JAVAEnv().get(), outer.get());
            EXPECT_TRUE(isAttached());
        }
        EXPECT_FALSE(isAttached());
    }).join();
}

}  // namespace
}  // namespace ZanuApp::Common
