/*
 * Plays scripted ad outcomes against slots and interstitial requests, and compares what the
 * network was asked with what the app was told. A test writes its ad list first, then adds a slot,
 * which starts the load. Outcomes come back some time later, so a test waits for the event or the
 * log line before it looks. Reading calls() also empties it, so an expected list covers just the
 * steps since the previous reading. The first group of tests drives slots directly; the second
 * goes through the manager's requests, which answer a callback and hand out a promise.
 */
#include "adverts/AdRotatorCore.h"
#include "adverts/AdsTest.h"
#include "adverts/loader/AdsLoader.h"
#include "adverts/loader/UIInterop.h"
#include "adverts/views/AdViews.h"
#include "core/events/Promise.h"
#include "engine/scene/Stage.h"
#include "shell/BigFactory.h"

namespace ZanuApp::Common {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using AdSlot = AdsTest;

// The first text of each pair is the provider and type as listed, the second is what the network
// must then be asked for.
TEST_F(AdSlot, EveryKindReachesItsHelperAndPublishesEveryOutcomeInOrder) {
    const std::vector<Texts> kinds{{"admob banner", "admob BANNER"},
                                   {"admob nativebanner", "admob NATIVE_BANNER"},
                                   {"admob fullscreen", "admob FULL_SCREEN for children"},
                                   {"kidoz fullscreen", "kidoz FULL_SCREEN for children"}};
    std::string units;
    for (const Texts& kind : kinds) {
        // The ad id holds a character beyond 16 bits. JNI's modified UTF-8 writes such a character
        // as two surrogates, unlike plain UTF-8, so a careless conversion would change the id.
        units += unit("🎹 " + kind[0], {"u " + kind[0]});
    }
    useList(units);

    for (const Texts& kind : kinds) {
        // Only the first element spells out its type; the braced ones take it from there.
        // Cancelling and failing publish the same -1.
        for (const auto& [ending, value] : {std::pair{"COMPLETED", 0}, {"CANCELLED", -1}, {"FAILED", -1}}) {
            const std::string adId = "🎹 " + kind[0];
            SCOPED_TRACE(adId + " " + ending);
            events.clear();
            VxAd* slot = addSlot(adId);
            slot->show();
            slot->hide();
            EXPECT_THAT(calls(), ElementsAre("load u " + kind[1], "show u", "hide u"));
            EXPECT_FALSE(slot->isLoaded());

            // LOADED is sent twice to show that a repeat is published again and not swallowed: the
            // events are 1, 1 and then the value of the ending.
            send("u", std::string("LOADED LOADED ") + ending);
            ASSERT_TRUE(waitUntil([&] { return events.size() == 3; }));
            EXPECT_THAT(events, ElementsAre(Event{1, adId}, Event{1, adId}, Event{value, adId}));
            // The slot goes on saying that it is loaded after its ad has ended.
            EXPECT_TRUE(slot->isLoaded());
            EXPECT_FALSE(UIInterop::getInstance()->jniAdLoadedCallback(adId)) << "nobody listens to an ended ad";

            slot->removeFromParent();
            // Removal hides and disposes even though the slot was hidden before; that earlier hide
            // was already taken by the first calls().
            EXPECT_THAT(calls(), ElementsAre("hide u", "dispose u"));
        }
    }
}

// Walks one slot down a list of four providers. A failure in the middle of the list is not
// published; the last one is, as -1.
TEST_F(AdSlot, MovesToTheNextProviderAfterAnErrorAndShowsOnlyBannersUnasked) {
    useList(unit("Top", {"a admob nativebanner", "b admob banner", "c admob banner", "d kidoz fullscreen"}));
    VxAd* slot = addSlot("Top");
    // Drops the load of "a", so that the next reading starts at its failure.
    calls();

    fail("a");
    // The next provider is tried after a delay. At 0.08 s nothing has happened, at 0.12 s in total
    // it has, so the delay lies between the two.
    stepSeconds(0.08F);
    EXPECT_THAT(calls(), IsEmpty());
    stepSeconds(0.04F);
    EXPECT_THAT(calls(), ElementsAre("hide a", "dispose a", "load b admob BANNER"));

    // The wish to be shown outlives the provider: "c" is shown as soon as it is asked to load,
    // without another show().
    slot->show();
    fail("b");
    stepSeconds(0.12F);
    EXPECT_THAT(calls(), ElementsAre("show b", "hide b", "dispose b", "load c admob BANNER", "show c"));

    fail("c");
    stepSeconds(0.12F);
    // "d" is full screen, so it is loaded but not shown, although the slot was asked to show
    // earlier.
    EXPECT_THAT(calls(), ElementsAre("hide c", "dispose c", "load d kidoz FULL_SCREEN for children"));
    EXPECT_THAT(events, IsEmpty());

    fail("d");
    EXPECT_THAT(events, ElementsAre(Event{-1, "Top"}));
    // With no provider left there is neither a retry nor another call, not even a dispose for "d".
    stepSeconds(1);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(AdSlot, ALateReportOfTheFormerProviderIsNotTakenForTheNext) {
    useList(unit("Top", {"broken admob banner", "a admob banner", "b admob banner"}));
    addSlot("Top");
    // Nothing is sent for "broken": the error comes from the load itself, and has to arrive before
    // the delay to "a" can start.
    ASSERT_TRUE(waitUntil([&] { return timesLogged("jniAdErrorCallback") > 0; })) << "a network that throws has failed";
    stepSeconds(0.12F);
    fail("a");
    stepSeconds(0.12F);

    // send() and not report(), as no event may follow and report() would wait for one. Had the
    // failure been taken for that of "b", the last provider, a -1 would be among the events.
    send("a", "FAILED");
    report("b", "LOADED");
    EXPECT_THAT(events, ElementsAre(Event{1, "Top"}));
}

// No list is written here, so the providers are those that the app ships with.
TEST_F(AdSlot, WithoutANetworkEveryShippedSlotFailsOnceAndFallsIdle) {
    Engine::Jni::callStatic(ScriptedAds::kNetwork, "installNone", "()V");
    for (const char* adId : {AdIds::kPianoTop, AdIds::kParentsControlTop, AdIds::kPanelLeft, AdIds::kColoringTop,
                             AdIds::kColoringInterstitial}) {
        SCOPED_TRACE(adId);
        events.clear();
        PageAd ad;
        ad.create(*scene(), adId, -1);
        ad.show();
        // One round for each provider listed. A round ends when a retry is pending or the final
        // event is out; stepping 0.12 s then passes the delay, so the next provider gets its turn.
        for (const AdsCoreSchema& provider : manager().getAdConfig(adId)) {
            EXPECT_EQ(provider.isChildDirected, "true");
            ASSERT_TRUE(waitUntil([&] { return !events.empty() || find<AdRotatorCore>()->runningActionCount() > 0; }));
            stepSeconds(0.12F);
        }
        // From here two idle seconds must log nothing, which would betray a slot that goes on
        // retrying.
        forgetLog();
        stepSeconds(2);
        EXPECT_THAT(events, ElementsAre(Event{-1, adId}));
        EXPECT_THAT(logLines(), IsEmpty());
        EXPECT_EQ(find<AdRotatorCore>()->runningActionCount(), 0);
    }
}

TEST_F(AdSlot, APendingRetryGoesWithTheAd) {
    useList(unit("Top", {"a admob banner", "b admob banner"}));
    // Three ways to end an ad while its retry is pending: its slot goes, the whole scene goes, or
    // the manager disposes of it.
    const std::vector<std::function<void(VxAd&)>> endings{
        [](VxAd& slot) { slot.removeFromParent(); },
        [](VxAd&) { Engine::Stage::get().replaceScene(Engine::makePooled<Engine::Scene>()); },
        [](VxAd&) { manager().disposeAd("Top"); },  // the rotator's node lives on
    };
    for (const auto& end : endings) {
        VxAd* slot = addSlot("Top");
        // Leaves the retry pending, since fail() lets no engine time pass. The ending therefore
        // comes before the delay is over.
        fail("a");
        calls();
        end(*slot);
        stepSeconds(1);
        // A retry that survived would add "load b" within the second just stepped.
        EXPECT_THAT(calls(), ElementsAre("hide a", "dispose a"));
    }
}

// The slot removes itself while the event about it is still being delivered, once for each
// outcome.
TEST_F(AdSlot, MayBeDestroyedInsideItsOwnCallback) {
    // An id this long is not stored inside the string object, so reading it after the slot's death
    // would touch freed memory.
    const std::string adId = "An ad id long enough to live on the heap";
    useList(unit(adId, {"a admob banner"}));
    Engine::Weak<VxAd> slot;
    // Runs beside the fixture's own listener, which must still receive the event, or report()
    // would time out.
    GlobalEventHub::getInstance()->registerEventType1(GlobalEvent::AdStateChanged,
                                                      [&](int) { slot->removeFromParent(); });
    // Creates the scene before the count is taken, so that it belongs to the baseline.
    scene();
    const int objects = Engine::Object::liveCount();
    for (const char* outcome : {"LOADED", "COMPLETED", "CANCELLED", "FAILED"}) {
        slot = addSlot(adId);
        report("a", outcome);
        // Back at the baseline, so nothing that was made for the slot has outlived it.
        EXPECT_EQ(Engine::Object::liveCount(), objects) << outcome;
        EXPECT_THAT(calls(), Contains("dispose a"));
    }
}

// The second slot has either the same id or another id with the same provider and type. In both
// cases the network sees one load, show, hide and dispose, and "bottom" is not mentioned.
TEST_F(AdSlot, SlotsOfOneIdOrOfOneKindShareTheFirstOnesAd) {
    useList(unit("Top", {"top admob banner"}) + unit("Bottom", {"bottom admob banner"}));
    for (const char* secondId : {"Top", "Bottom"}) {
        SCOPED_TRACE(secondId);
        VxAd* first = addSlot("Top");
        VxAd* second = addSlot(secondId);
        second->show();
        second->removeFromParent();
        first->show();
        first->removeFromParent();
        EXPECT_THAT(calls(), ElementsAre("load top admob BANNER", "show top", "hide top", "dispose top"));
    }
}

TEST_F(AdSlot, ShowsNothingWithoutProvidersAViewOrALoader) {
    // Provider and type are matched exactly: "AdMob" differs in case, admob has no "interstitial"
    // view, and kidoz has no banner.
    useList(unit("Case", {"a AdMob banner"}) + unit("Type", {"a admob interstitial"}) +
            unit("Pair", {"a kidoz banner"}) + unit("Top", {"a admob banner"}));
    for (const char* adId : {"Unlisted", "Case", "Type", "Pair"}) {
        VxAd* slot = addSlot(adId);
        // A slot without a view still reports success for show() and hide(), so their result does
        // not tell whether an ad is there.
        EXPECT_TRUE(slot->show() && slot->hide() && !slot->isLoaded()) << adId;
    }
    // The manager is stricter than the slot and returns false for an unlisted id. For a listed id
    // without a slot, show and hide return false, but dispose returns true.
    EXPECT_FALSE(manager().showAd("Unlisted") || manager().hideAd("Unlisted") || manager().disposeAd("Unlisted"));
    EXPECT_FALSE(manager().showAd("Top") || manager().hideAd("Top"));
    EXPECT_TRUE(manager().disposeAd("Top"));

    // A factory that returns null leaves the app without a loader. The reading after it covers the
    // whole test, as calls() was not used before.
    BigFactory::registerWithCustomFactory(AdsLoader::kFactoryName, [](void*) { return nullptr; });
    addSlot("Top")->show();
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(AdSlot, GoesWithItsPageAndCanBeMadeAgainAtOnce) {
    // The ad is a member of the page, so it is destroyed with it, before the Node base is.
    struct Page : Engine::Node {
        PageAd ad;
    };
    Page* page = show(Engine::makePooled<Page>());
    page->ad.create(*page, AdIds::kPianoTop, -1);
    page->ad.dispose();
    EXPECT_FALSE(page->ad);
    calls();

    // Created twice with no frame in between. That must come to one load, one child and no dispose
    // of the ad that stays.
    page->ad.create(*page, AdIds::kPianoTop, -1);
    page->ad.create(*page, AdIds::kPianoTop, -1);
    stepFrames();  // the first slot's node goes only now
    page->ad.show();
    EXPECT_THAT(calls(), ElementsAre("load made-up-piano-top admob BANNER for children", "show made-up-piano-top"));
    ASSERT_EQ(page->children().size(), 1U);
    EXPECT_EQ(page->children()[0]->localZOrder(), -1);

    page->removeFromParent();
    EXPECT_THAT(calls(), Contains("dispose made-up-piano-top"));
}

// The view is made without a slot. Unlike a slot, it stops being loaded once its ad has completed.
TEST_F(AdSlot, TheFullScreenViewAsksItsHelperWhetherItHasLoaded) {
    const Engine::Ptr<AdView> view = AdmobFullScreenAdView::create({.vxAdId = "Break", .adUnitId = "a"});
    EXPECT_FALSE(view->isLoaded());
    send("a", "LOADED");
    EXPECT_TRUE(waitUntil([&] { return view->isLoaded(); }));
    send("a", "COMPLETED");
    EXPECT_TRUE(waitUntil([&] { return !view->isLoaded(); }));
}

TEST_F(AdSlot, SkipsMethodsThatAHelperLacks) {
    // A Java string stands in as the helper, so none of the methods that the app looks up exist on
    // it.
    const Engine::Jni::Local stranger = Engine::Jni::toJava("no helper");
    JavaAdHelper::admobBanner.attach(Engine::Jni::env(), stranger.get(), nullptr);
    addSlot(AdIds::kPianoTop)->show();
    // A lookup that fails leaves a Java exception pending, and most JNI calls must not be made
    // until it is cleared.
    EXPECT_FALSE(Engine::Jni::env()->ExceptionCheck());
    EXPECT_EQ(timesLogged("Java:"), 0);
}

// Serves requests for a full screen ad. "Break" gets a slot of its own on request. "Held" also
// lists a provider of type interstitial, and a slot of it becomes the manager's handle, which
// later requests use.
class Interstitial : public AdsTest {
protected:
    Interstitial() {
        useList(unit("Break", {"break admob fullscreen"}) + unit("Top", {"top admob banner"}) +
                unit("Held", {"held kidoz fullscreen", "mark kidoz interstitial"}));
        scene();
    }

    // Adds one entry for each answer, so the tests can tell no answer from false, and one answer
    // from two.
    AdsManager::InterstitialCallback noteAnswer() {
        return [this](bool completed) { answers.push_back(completed); };
    }

    std::vector<bool> answers;
};

// Without a handle, a request makes its own slot, shows it once loaded and removes it at the end.
// "Top" is there to send events that the request must ignore.
TEST_F(Interstitial, LoadsShowsAndAnswersWhateverOtherAdsDo) {
    addSlot("Top");
    for (const auto& [ending, answer] : {std::pair{"COMPLETED", true}, {"CANCELLED", false}, {"FAILED", false}}) {
        SCOPED_TRACE(ending);
        answers.clear();
        calls();
        // Held weakly, so the promise reads as empty as soon as the request is over and nothing
        // else keeps it.
        const Engine::Weak<Promise> promise = AdsManager::showInterstitialAdAsync("Break", noteAnswer());
        report("top", "LOADED");
        EXPECT_THAT(calls(), ElementsAre("load break admob FULL_SCREEN for children"));
        report("break", "LOADED");
        // A second LOADED, or one from another ad, must not show the interstitial again.
        report("break", "LOADED");
        report("top", "LOADED");
        EXPECT_THAT(calls(), ElementsAre("show break"));
        EXPECT_TRUE(promise);

        report("break", ending);
        EXPECT_THAT(answers, ElementsAre(answer));
        // The one slot left is "Top".
        EXPECT_EQ(findAll<VxAd>().size(), 1U);
        EXPECT_FALSE(promise);
    }
}

// The second request is made from inside the first one's answer, so the first must be finished
// enough not to disturb it. Only the second records its answer: FAILED leads to the new request,
// COMPLETED gives true.
TEST_F(Interstitial, AnAnswerMayAskForTheSameAdAgain) {
    AdsManager::loadAndShowInterstitialAdAsync(
        "Break", [this](bool) { AdsManager::loadAndShowInterstitialAdAsync("Break", noteAnswer()); });
    report("break", "FAILED");
    report("break", "LOADED");
    report("break", "COMPLETED");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Interstitial, ACancelledRequestOrADestroyedSlotGetsNoAnswer) {
    AdsManager::loadAndShowInterstitialAdAsync("Break", noteAnswer())->cancel();
    // The cancelled ad still runs and publishes its event, which report() waits for; just the
    // answer is dropped, and the slot goes.
    report("break", "FAILED");
    EXPECT_EQ(find<VxAd>(), nullptr);

    // Both requests have the same signature, so one loop covers them. Each is tied to the "Held"
    // slot, and clearing the scene ends it unanswered.
    for (const auto request : {AdsManager::loadAndShowInterstitialAdAsync, AdsManager::showInterstitialAdAsync}) {
        addSlot("Held");
        report("held", "LOADED");
        const Engine::Weak<Promise> promise = request("Held", noteAnswer());
        stepFrames();
        EXPECT_TRUE(promise);
        scene()->removeAllChildren();
        EXPECT_FALSE(promise);
        EXPECT_EQ(manager().getLoadedInterstitialAdHandle(), nullptr);
    }
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Interstitial, AnUnlistedAdAnswersFalse) {
    const Engine::Weak<Promise> promise = AdsManager::loadAndShowInterstitialAdAsync("Unlisted", noteAnswer());
    stepFrames();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(promise);
}

TEST_F(Interstitial, ShowsTheHandleAndAnswersOnceItEnds) {
    VxAd* held = addSlot("Held");
    addSlot("Top");
    // The slot is the handle from the moment it is added, before it has loaded.
    EXPECT_EQ(manager().getLoadedInterstitialAdHandle(), held);
    report("held", "LOADED");
    calls();

    const Engine::Weak<Promise> promise = AdsManager::showInterstitialAdAsync("Held", noteAnswer());
    // The handle has loaded already, so it is shown at once without another load.
    EXPECT_THAT(calls(), ElementsAre("show held"));
    report("top", "COMPLETED");
    report("held", "LOADED");
    EXPECT_THAT(answers, IsEmpty());

    report("held", "COMPLETED");
    EXPECT_THAT(answers, ElementsAre(true));
    // The manager lets go of the handle, but the slot stays in the scene, as the request did not
    // create it.
    EXPECT_EQ(manager().getLoadedInterstitialAdHandle(), nullptr);
    EXPECT_THAT(findAll<VxAd>(), Contains(held));
    EXPECT_FALSE(promise);
}

// The callback runs twice here: false at once because nothing has loaded, then true when the ad
// completes. A caller must be ready for both.
TEST_F(Interstitial, AHandleThatHasNotLoadedAnswersFalseAtOnceAndIsShownAllTheSame) {
    addSlot("Held");
    AdsManager::showInterstitialAdAsync("Held", noteAnswer());
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(calls(), Contains("show held"));
    report("held", "COMPLETED");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Interstitial, AnyShowRestartsTheClockWhileThereIsAHandle) {
    VxAd* banner = addSlot("Top");
    // The time is given in whole seconds, rounded down: 2.5 s reads as 2. Without a handle,
    // showing the banner leaves it alone; with one, the same show() sets it back to 0.
    stepSeconds(2.5F);
    banner->show();
    EXPECT_EQ(manager().getTimeSinceLastInterstitialDisplay(), 2);
    addSlot("Held");
    banner->show();
    EXPECT_EQ(manager().getTimeSinceLastInterstitialDisplay(), 0);
}

}  // namespace
}  // namespace ZanuApp::Common
