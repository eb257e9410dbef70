/*
 * Drives the app's services from outside and checks what they leave behind: stored settings, calls
 * on the watched platform, sounds in the mixer or entries in a list. The configuration tests swap
 * the asset file beneath an object that reads it on the first question and then remembers it, so
 * the order of writing, removing and asking is part of each check. The event hub tests record
 * calls as short texts, whose order shows what happens when listeners change the hub during a
 * raise. The audio tests give orders to AudioManager and read the outcome from the engine's mixer.
 */
#include <climits>
#include <filesystem>

#include "core/events/GlobalEventHub.h"
#include "core/events/Promise.h"
#include "core/platform/PlatformRequests.h"
#include "core/resources/Resources.h"
#include "core/sound/AudioManager.h"
#include "core/util/CityHash.h"
#include "core/util/Identity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/HttpClient.h"
#include "support/core/CoreTest.h"

namespace ZanuApp::Common {
namespace {

using Services::AppManager;
using testing::ElementsAre;
using testing::IsEmpty;

using Registry = CoreTest;

TEST_F(Registry, CountsPageViewsFromWhateverIsStored) {
    // Text without a number counts as zero, so both "" and "abc" lead to 1. The last pair is the
    // upper end: the stored count is already INT_MAX and has to stay there instead of overflowing.
    for (const auto& [stored, next] : {std::pair{"", 1}, {"41", 42}, {"abc", 1}, {"2147483647", INT_MAX}}) {
        setSetting("app_page_view_count", stored);
        AppManager::updatePageViewCount();
        EXPECT_EQ(AppManager::getPageViewCount(), next) << stored;
    }
    AppManager::resetPageViewCount();
    EXPECT_EQ(setting("app_page_view_count"), "0");
}

TEST_F(Registry, TellsThePlatformOfTheFirstPageOnly) {
    // The watcher must be in place before the first trigger, or that call would go uncounted.
    const WatchedPlatform& platform = watchPlatform();
    EXPECT_FALSE(AppManager::get()->isFirstPageLoaded());
    AppManager::get()->triggerFirstPageLoadEvent();
    AppManager::get()->triggerFirstPageLoadEvent();
    EXPECT_EQ(platform.firstPageLoads, 1);
    EXPECT_TRUE(AppManager::get()->isFirstPageLoaded());
}

// Nothing is set here: the five seconds must already be in force once the fixture is up.
TEST_F(Registry, ShortensTheNetworkTimeouts) {
    EXPECT_EQ(Engine::HttpClient::timeouts().connect, std::chrono::seconds(5));
    EXPECT_EQ(Engine::HttpClient::timeouts().read, std::chrono::seconds(5));
}

class AppConfiguration : public CoreTest {
protected:
    static constexpr const char* kFile = "config/MeloDrift.xlf";

    // The app element's id is not the app's name, so a test that finds its values here also shows
    // that this id is not compared.
    void writePlatforms(const std::string& platforms) {
        writeAsset(kFile, "<xliff><app id='Other'>" + platforms + "</app></xliff>");
    }

    // Bound while the fixture is built, before a test body writes its file. The tests rely on the
    // file not being read until the first question.
    ConfigurationBase& configuration = *AppManager::get()->getConfigInstance();
};

TEST_F(AppConfiguration, ShippedOneIsReadyForRelease) {
    // The answer is a count of problems, so 0 means ready.
    EXPECT_EQ(configuration.isReadyToShip(), 0);
    EXPECT_EQ(configuration.getAppStoreIdentifier(), "com.tivorandix.melodrift");
    EXPECT_EQ(configuration.getHomePageUri(), "gameUrl://scene/?id=MeloDrift");
}

TEST_F(AppConfiguration, CountsEveryReleaseProblem) {
    // This dummy audio entry is one problem. The three flags switched on and the cache switched
    // off are four more, which makes the five expected.
    writeAsset("audioxlf/audio_ui_en.xlf",
               "<xliff><file><body><group><trans-unit id='DummyAudioNA'><target>x/caption_audionotavailable</target>"
               "</trans-unit></group></body></file></xliff>");
    TestConfiguration& changed = configure();
    changed.debug = changed.purgeOnRestart = changed.storageDisabled = true;
    changed.cacheEnabled = false;
    EXPECT_EQ(changed.isReadyToShip(), 5);
}

TEST_F(AppConfiguration, ReadsTheFirstSectionOfThisPlatformOnce) {
    writePlatforms(R"(
        <platform/>
        <platform id="android"><custom><appWebUri>wrong case</appWebUri></custom></platform>
        <platform id="Android"><appStoreIdentifier>store</appStoreIdentifier><custom>
            <scoreboardAdSkipCount>4</scoreboardAdSkipCount><scoreboardAdSkipCount>2 skips</scoreboardAdSkipCount>
            <CBInterstitialAdThresshold>x</CBInterstitialAdThresshold>
            <gamePageAdSupport>true</gamePageAdSupport><scoreboardAdSupport>false</scoreboardAdSupport>
            <hasIncentivisedRateUs>TRUE</hasIncentivisedRateUs><shout>FALSE</shout><empty/>
        </custom></platform>
        <platform id="Android"><custom><appWebUri>too late</appWebUri></custom></platform>)");
    // This first question makes the configuration read the file, and the third section is the
    // first whose id matches exactly.
    EXPECT_EQ(configuration.getAppStoreIdentifier(), "store");
    removeAsset(kFile);

    // The empty text rules out two sections at once: "wrong case" under the lower-case id and "too
    // late" in the second match.
    EXPECT_EQ(configuration.getAppWebUri(), "");
    // Of two equal keys the later one wins, and its leading number is used: "2 skips" replaces 4
    // and gives 2.
    EXPECT_EQ(configuration.getScoreboardAdSkipCount(), 2);
    // A value that is present but holds no number gives 0, not the default of 5 that a missing key
    // gets.
    EXPECT_EQ(configuration.getCBInterstitialAdThresshold(), 0);
    EXPECT_TRUE(configuration.hasGamePageAdSupport());
    EXPECT_FALSE(configuration.hasScoreboardAdSupport());
    // Truth values are matched by case: TRUE is not read as true here, and FALSE below does not
    // override the default of true.
    EXPECT_FALSE(configuration.hasIncentivisedRateUs());
    EXPECT_TRUE(configuration.getBoolKey("shout", true));
    // An element without content is treated like a missing one.
    EXPECT_EQ(configuration.getKey("empty", "fallback"), "fallback");
}

TEST_F(AppConfiguration, UnusableFileGivesDefaultsAndIsTriedAgain) {
    const auto expectDefaults = [&] {
        EXPECT_EQ(configuration.getAppStoreIdentifier(), "");
        EXPECT_TRUE(configuration.hasScoreboardAdSupport());
        EXPECT_FALSE(configuration.hasGamePageAdSupport());
        EXPECT_EQ(configuration.getScoreboardAdSkipCount(), 1);
        EXPECT_EQ(configuration.getCBInterstitialAdThresshold(), 5);
    };
    removeAsset(kFile);
    expectDefaults();
    // In turn: no text, unclosed tags, a foreign root and a root without an app. None of them may
    // be remembered as a successful read.
    for (const char* content : {"", "<xliff><app>", "<other/>", "<xliff/>"}) {
        SCOPED_TRACE(content);
        writeAsset(kFile, content);
        expectDefaults();
    }
    // No initialize() stands between the failures and this file, so finding the value shows that a
    // failed read is repeated by itself.
    writePlatforms("<platform id='Android'><custom><key>value</key></custom></platform>");
    EXPECT_EQ(configuration.getKey("key"), "value");

    // The last file was read successfully and is now remembered, so only a reset makes the next
    // one count. That one has a section for another platform alone, and its 9 must not replace the
    // default of 1.
    configuration.initialize();
    writePlatforms("<platform id='ios'><custom><scoreboardAdSkipCount>9</scoreboardAdSkipCount></custom></platform>");
    expectDefaults();
}

TEST_F(AppConfiguration, ServerAddressesNeedAServer) {
    // Without a server the whole address is empty, rather than one that lacks its host.
    configure().resourceServer = "";
    EXPECT_EQ(Utilities::getServerResPathFromLocalResPath("ads/list.xlf"), "");
    configure().resourceServer = "host:81";
    EXPECT_EQ(Utilities::getServerResPathFromLocalResPath("ads/list.xlf"),
              "http://host:81/apps/Android/MeloDrift/1.0.0.6/ads/list.xlf");
}

/// There is no Java VM here, so every listener's guid is empty.
class EventHub : public CoreTest {
protected:
    static constexpr GlobalEvent kEvent = GlobalEvent::AdStateChanged;

    // Gives a listener that adds one entry per call, with name, value and text run together: "a"
    // raised with 1 and "ad" leaves "a1ad". It holds a pointer to the fixture but its own copy of
    // the name.
    GlobalEventHub::TextListener noting(const std::string& name) {
        return
            [this, name](int value, const std::string& text) { calls.push_back(name + std::to_string(value) + text); };
    }

    GlobalEventHub hub;
    std::vector<std::string> calls;
};

TEST_F(EventHub, CallsListenersInOrderAndOneTimeOnesOnce) {
    hub.registerEventType2(kEvent, noting("a"));
    hub.registerOneTimeEventType2(kEvent, noting("b"));
    // A type 1 listener gets the number alone, so this one passes an empty text on and leaves "c1"
    // without "ad".
    hub.registerOneTimeEventType1(kEvent, [&](int value) { noting("c")(value, ""); });
    // An empty function may be registered, and a raise has to pass over it.
    hub.registerEventType1(kEvent, nullptr);
    hub.registerEventType2(GlobalEvent::AppShared, noting("other"));

    hub.executeEvent(kEvent, 1, "ad");
    hub.executeEvent(kEvent, 2);
    EXPECT_THAT(calls, ElementsAre("a1ad", "b1ad", "c1", "a2"));
}

TEST_F(EventHub, DeregisteringRemovesThatListenerAlone) {
    const auto usedUp = hub.registerOneTimeEventType2(kEvent, noting("once"));
    hub.executeEvent(kEvent, 0);
    hub.registerEventType2(kEvent, noting("kept"));
    const auto removed = hub.registerEventType2(kEvent, noting("removed"));

    // Only the first handle still has a listener to remove. The repeated one, the used-up one and
    // the default one must do nothing, and "kept" stays.
    for (const auto& handle : {removed, removed, usedUp, GlobalEventHub::Handle()}) {
        hub.deregisterEvent(handle);
    }
    hub.executeEvent(kEvent, 1);
    EXPECT_THAT(calls, ElementsAre("once0", "kept1"));
}

TEST_F(EventHub, ChangesDuringARaiseCountFromTheNext) {
    GlobalEventHub::Handle self;
    GlobalEventHub::Handle later;
    // The listener removes itself and then goes on using its captures, so the hub has to keep it
    // alive until the call returns.
    self = hub.registerEventType1(kEvent, [&](int) {
        hub.deregisterEvent(self);
        hub.deregisterEvent(later);
        hub.registerEventType2(kEvent, noting("new"));
    });
    later = hub.registerEventType2(kEvent, noting("later"));

    hub.executeEvent(kEvent, 1);
    hub.executeEvent(kEvent, 2);
    // The first raise still calls "later", though it was removed just before, and leaves out
    // "new". The second raise finds only "new".
    EXPECT_THAT(calls, ElementsAre("later1", "new2"));
}

TEST_F(EventHub, RaiseFromInsideAListenerDoesNotRepeatOneTimeOnes) {
    hub.registerOneTimeEventType1(kEvent, [&](int) { hub.executeEvent(kEvent, 2); });
    hub.registerOneTimeEventType2(kEvent, noting("once"));
    hub.registerEventType2(kEvent, noting("always"));

    hub.executeEvent(kEvent, 1);
    // The inner raise with 2 comes before "once" has had its turn, yet skips it, because the outer
    // raise has already claimed it. It also skips the listener that raised it, which would
    // otherwise recurse without end.
    EXPECT_THAT(calls, ElementsAre("always2", "once1", "always1"));
}

TEST_F(EventHub, RemovalWaitsForTheOutermostRaiseEvenIfThatThrows) {
    const GlobalEventHub::Handle leaving = hub.registerEventType2(kEvent, noting("leaving"));
    hub.registerOneTimeEventType1(kEvent, [&](int) {
        hub.deregisterEvent(leaving);
        // Two inner raises are needed: "leaving3" shows that the end of the first one did not
        // carry out the removal.
        hub.executeEvent(kEvent, 2);
        hub.executeEvent(kEvent, 3);
        throw std::exception();
    });

    EXPECT_THROW(hub.executeEvent(kEvent, 1), std::exception);
    // Nobody answers the 4, so the removal took place although the outermost raise ended in an
    // exception.
    hub.executeEvent(kEvent, 4);
    EXPECT_THAT(calls, ElementsAre("leaving1", "leaving2", "leaving3"));
    EXPECT_TRUE(leaving.expired());
}

using Promises = CoreTest;

TEST_F(Promises, AreNumberedAndPendingUntilCancelledOrFinished) {
    Promise* first = Promise::create();
    Promise* second = Promise::create();
    // Only the step between two ids is checked, so promises made earlier in the process do not
    // matter.
    EXPECT_EQ(second->id(), first->id() + 1);

    first->cancel();
    second->setState(PromiseState::Running);
    EXPECT_TRUE(first->isCancelled() && !first->isPending());
    EXPECT_TRUE(second->isPending());
    second->setState(PromiseState::Finished);
    EXPECT_FALSE(second->isPending() || second->isCancelled());
}

class Audio : public CoreTest {
protected:
    static constexpr const char* kMusic = "audio_mid/app/sfx/app_bg_music.mp3";
    static constexpr const char* kNote = "app/piano/do.mp3";

    AudioManager& audio = *AudioManager::getInstance();
    Engine::AudioEngine& mixer = Engine::AudioEngine::get();
};

TEST_F(Audio, PlaysByIdAndByFileFromTheAudioFolder) {
    audio.playAudioFromId("");
    audio.playAudioFromFile("");
    audio.playBackgroundMusicFromId("", 1);
    // The three calls above have empty names and must leave no trace, neither an effect nor a
    // music path.
    audio.playAudioFromId("button_push");
    audio.playAudioFromId("unknown");
    audio.playAudioFromFile(kNote);

    // A known id leads to its file, an unknown one to noaudio.mp3, and a file is taken as given.
    // The audio_mid folder is put in front of all three.
    EXPECT_THAT(effectsHeard(), ElementsAre("audio_mid/app/sfx/button_push.mp3", "audio_mid/noaudio.mp3",
                                            "audio_mid/app/piano/do.mp3"));
    EXPECT_EQ(timesLogged("audio_path: [button_push=>app/sfx/button_push.mp3]"), 1);
    EXPECT_EQ(mixer.musicPath(), "");
}

TEST_F(Audio, MusicStartedWhileOffWaitsForItsSwitch) {
    // Music is on at the start, so this toggle switches it off. The request that follows is
    // remembered, not dropped.
    audio.toggleMusic();
    AppManager::playGameBackgrounMusic();
    EXPECT_EQ(musicHeard(), "");

    audio.toggleMusic();
    EXPECT_EQ(musicHeard(), kMusic);
    // Music started by its switch plays at 0.3, while a direct request with the switch on sets
    // 0.4.
    EXPECT_EQ(mixer.musicVolume(), 0.3F);
    AppManager::playGameBackgrounMusic();
    EXPECT_EQ(mixer.musicVolume(), 0.4F);
}

TEST_F(Audio, EffectsStaySilentWhileSoundIsOff) {
    // Upper-case TRUE does not count as on, so sound is off here and the toggle below switches it
    // on.
    setSetting("sound_enabled", "TRUE");
    audio.playAudioFromFile(kNote);
    EXPECT_THAT(effectsHeard(), IsEmpty());

    audio.toggleSound();
    audio.playAudioFromFile(kNote);
    EXPECT_EQ(effectsHeard().size(), 1U);
}

TEST_F(Audio, SwitchesSurviveAPauseAndARestart) {
    // The second process skips the toggle, so it can know that sound is off only from what the
    // first one stored.
    if (!isSecondProcess()) {
        audio.toggleSound();
        runSecondProcess();
    }
    AppManager::playGameBackgrounMusic();
    audio.pauseAllAudio();
    EXPECT_EQ(musicHeard(), "");

    audio.initMusicSettings();
    EXPECT_EQ(musicHeard(), kMusic);
    // Reading the settings again brings the music back, but the effects stay paused until
    // resumeAllAudio().
    EXPECT_TRUE(mixer.areEffectsPaused());
    EXPECT_EQ(mixer.effectsVolume(), 0);

    audio.resumeAllAudio();
    EXPECT_FALSE(mixer.areEffectsPaused());
    EXPECT_FALSE(audio.isSoundEnabled());
}

TEST_F(Audio, AnEffectCutsAQuestionShortAndStoppingEndsEverything) {
    const std::string longSound = "app/sfx/splash.mp3";
    unsigned other = 0;
    audio.playEffect(longSound, other);
    audio.playQuestionEffect(longSound);
    // playQuestionEffect() returns no number here, so the test counts on effects being numbered in
    // turn with nothing played in between. The assertion below guards that assumption.
    const unsigned question = other + 1;
    ASSERT_TRUE(mixer.isEffectPlaying(question));

    audio.playAudioFromFile(kNote);
    EXPECT_FALSE(mixer.isEffectPlaying(question));
    EXPECT_TRUE(mixer.isEffectPlaying(other));

    AppManager::playGameBackgrounMusic();
    audio.stopAllAudio();
    EXPECT_FALSE(mixer.isEffectPlaying(other));
    EXPECT_EQ(musicHeard(), "");
}

TEST_F(Audio, HasAFolderForDecodedSounds) {
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder() / "audio_wav"));
    // Only the first mp3 is exchanged, so the second one stays as the ending.
    EXPECT_EQ(AudioManager::getAudioWavFileUri("a.mp3.mp3"), "audio_wav/a.wav.mp3");
}

using Identity = CoreTest;

TEST_F(Identity, IdsAreMadeOnceAndTheGuestNameOutlastsANewId) {
    PlatformInteropBase platform;
    AppManager::get()->setPlatformInteropInstance(&platform);

    // Asking for the name also creates and stores the guest id, which is why the setting can be
    // read next.
    const std::string name = Utilities::getGuestName();
    const std::string id = setting("MeloDrift.guestId");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // The remainder is not padded: a hash ending in 00042 gives "Guest42".
    EXPECT_EQ(name, "Guest" + std::to_string(cityHash64(id) % 100000));
    EXPECT_EQ(Utilities::getGuestId(false), id);

    const std::string newId = Utilities::getGuestId(true);
    EXPECT_NE(newId, id);
    EXPECT_EQ(Utilities::getGuestId(false), newId);
    // The name has to come from storage, since working it out from the new id would as a rule give
    // another number.
    EXPECT_EQ(Utilities::getGuestName(), name);

    const std::string userId = Utilities::getUserId();
    EXPECT_EQ(setting("MeloDrift.userGuid"), userId);
    EXPECT_EQ(Utilities::getUserId(), userId);
}

TEST(Addresses, CarryTheirParameters) {
    EXPECT_EQ(Utilities::createRateUsUri("gameUrl://scene/?id=Home"), "gameUrl://scene/?id=Home&showrateus=true");
    EXPECT_EQ(Utilities::createSocialShareUri("gameUrl://home"), "gameUrl://home?showsocialshare=true");
    // Slashes inside the id are escaped, so "1/../2" stays a single path segment and cannot climb
    // to another folder.
    EXPECT_THAT(Utilities::getFacebookImageUri("1/../2", 30, 40),
                testing::EndsWith("/1%2F..%2F2/picture?width=30&height=40&followRedirects=true"));
}

}  // namespace
}  // namespace ZanuApp::Common
