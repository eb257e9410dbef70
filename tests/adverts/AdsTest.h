#pragma once

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "adverts/AdsManager.h"
#include "adverts/PageAd.h"
#include "core/util/Text.h"
#include "engine/host/Jni.h"
#include "support/app/AppTest.h"
#include "support/app/ScriptedAds.h"
#include "support/engine/JavaVm.h"

namespace ZanuApp::Common {

/// The app with a real Java VM, whose ad helpers sit on a network that does what the test says.
class AdsTest : public AppTest {
protected:
    using Event = std::pair<int, std::string>;
    using Texts = std::vector<std::string>;

    static constexpr const char* kListPath = "ads/MeloDriftAdsInfo.xlf";

    AdsTest() {
        startJavaVm();
        ScriptedAds::install();
        GlobalEventHub::getInstance()->registerEventType2(
            GlobalEvent::AdStateChanged, [this, mainThread = std::this_thread::get_id()](int value, const auto& adId) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                events.emplace_back(value, adId);
            });
    }

    static AdsManager& manager() { return *AdsManager::getInstance(); }

    /// Each ad is "<unit id> <provider> <type>".
    static std::string unit(const std::string& adId, const Texts& ads) {
        std::string xml = "<ad-unit id='" + adId + "'>";
        for (const std::string& ad : ads) {
            const Texts words = Utilities::split(ad, ' ');
            xml += Utilities::format("<ad><Id>{0}</Id><provider>{1}</provider><type>{2}</type></ad>", words.at(0),
                                     words.at(1), words.at(2));
        }
        return xml + "</ad-unit>";
    }
    static std::string listOf(const std::string& units) {
        return "<xliff><app><platform id='android'>" + units + "</platform></app></xliff>";
    }
    void useList(const std::string& units) { writeAsset(kListPath, listOf(units)); }

    /// A slot that only the scene holds.
    VxAd* addSlot(const std::string& adId) {
        Engine::Scene* page = scene();
        VxAd* slot = VxAd::create(adId);
        page->addChild(slot);
        stepFrames();
        return slot;
    }

    /// What the network was asked since the last time.
    static Texts calls() { return Utilities::split(ScriptedAds::takeCalls(), ','); }
    /// Takes outcomes such as "LOADED COMPLETED".
    static void send(const std::string& unitId, const std::string& outcomes) {
        Engine::Jni::callStatic(ScriptedAds::kNetwork, "report", "(Ljava/lang/String;Ljava/lang/String;)V",
                                {unitId, outcomes});
    }
    /// Sends one outcome and waits for the next event.
    void report(const std::string& unitId, const std::string& outcome) {
        const std::size_t before = events.size();
        send(unitId, outcome);
        ASSERT_TRUE(waitUntil([&] { return events.size() > before; }));
    }
    /// Fails an ad, and waits until the bridge has heard of it. None of the engine's time passes.
    void fail(const std::string& unitId) {
        forgetLog();
        send(unitId, "FAILED");
        ASSERT_TRUE(waitUntil([&] { return timesLogged("jniAdErrorCallback") > 0; }));
    }

    std::vector<Event> events;
};

}  // namespace ZanuApp::Common
