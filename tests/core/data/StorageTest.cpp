/*
 * Checks how texts and objects are kept in six data stores, and what the app concludes about its
 * user. The first group of tests writes through the stores' manager and looks at the result from
 * several sides: the store, the key-value database and the files in the data folder. A test that
 * needs a restart has one body for two processes: the first fills the stores and starts the
 * second, which takes the branch at the top and reads what was left. The second group raises
 * global events or writes settings, then questions the user data manager.
 */
#include <filesystem>

#include "core/events/GlobalEventHub.h"
#include "core/storage/DataStoreManager.h"
#include "core/storage/KVStore.h"
#include "core/storage/UserDataManager.h"
#include "core/util/FileUtils.h"
#include "core/util/Numbers.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "support/core/CoreTest.h"

namespace ZanuApp::Storage {
namespace {

using namespace std::chrono_literals;
using Common::GlobalEvent;
using testing::ElementsAre;

class Stores : public CoreTest {
protected:
    static DataStoreManager& stores() { return *DataStoreManager::getInstance(); }
    static KVStore& items() { return *KVStore::getInstance(); }

    // The order matters: fillEveryStore() hands out its letters by it, and the expected lists
    // below name cloud, user, local, cache, file cache and memory by position alone.
    static std::vector<DataStore*> everyStore() {
        return {stores().getCloud(), stores().getUser(),      stores().getLocal(),
                stores().getCache(), stores().getFileCache(), stores().getMemory()};
    }

    static void fillEveryStore() {
        char value = 'a';
        for (DataStore* store : everyStore()) {
            // Gives each store its own letter, from "a" for the cloud store to "f" for the memory
            // store, so a value that lands in the wrong store shows up.
            EXPECT_TRUE(store->setKey("key", {value++}));
        }
    }

    static std::vector<std::string> everyValue() {
        std::vector<std::string> values;
        for (const DataStore* store : everyStore()) {
            values.push_back(store->getKey("key"));
        }
        return values;
    }
};

TEST_F(Stores, AllButTheMemoryStoreSurviveARestart) {
    if (isSecondProcess()) {
        // The sixth value is blank because the memory store ends with its process.
        EXPECT_THAT(everyValue(), ElementsAre("a", "b", "c", "d", "e", ""));
        return;
    }
    fillEveryStore();
    EXPECT_THAT(everyValue(), ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_TRUE(exists(dataFolder() / "vxmelodrift.sqlite"));
    runSecondProcess();
}

TEST_F(Stores, NewAppVersionPurgesTheCachesAndKeepsTheSettings) {
    if (isSecondProcess()) {
        // Must precede the first read of the stores in this process, so that they meet data
        // written under the earlier version.
        configure().version = "2.0";
        EXPECT_THAT(everyValue(), ElementsAre("a", "b", "c", "", "", ""));
        // Asks the database itself: the entry must be gone there too, not just hidden by the
        // store.
        EXPECT_EQ(items().get(stores().getCache()->getCanonicalKey("key")), "");
        // is_empty() throws for a missing path, so this also demands that the folder itself
        // outlives the purge.
        EXPECT_TRUE(is_empty(dataFolder() / "cached_files"));

        fillEveryStore();
        // A second start under version 2.0 finds nothing outdated: "d" and "e" stay, and only the
        // memory store loses its "f".
        stores().Initialize();
        EXPECT_THAT(everyValue(), ElementsAre("a", "b", "c", "d", "e", "")) << "purged once only";
        return;
    }
    fillEveryStore();
    runSecondProcess();
}

TEST_F(Stores, ConfigurationMayPurgeEverythingOrTurnStorageOff) {
    fillEveryStore();
    configure().storageDisabled = true;
    EXPECT_THAT(everyValue(), testing::Each(""));
    // With storage off, a write reports success although its text is dropped, and objects can
    // still be set and fetched.
    EXPECT_TRUE(stores().getUser()->setKey("key", "dropped"));
    stores().getUser()->setObject("key", std::make_shared<int>(1));
    EXPECT_TRUE(stores().getUser()->getObject("key"));

    configure().storageDisabled = false;
    // The user store's "b" from fillEveryStore() is back, so neither the switch nor the dropped
    // write touched the saved text.
    EXPECT_EQ(setting("key"), "b");
    configure().purgeOnRestart = true;
    stores().Initialize();
    EXPECT_THAT(everyValue(), testing::Each(""));
}

TEST_F(Stores, ReturningToAnEarlierStoreVersionFindsItPurged) {
    stores().createStore("Scores", DataStoreType::LocalSettings, "v1")->setKey("best", "12 stars");
    // The number at the start of "12 stars" is taken and the rest ignored; -1 is the answer for a
    // missing entry.
    EXPECT_EQ(stores().createStore("Scores", DataStoreType::LocalSettings, "v1")->getIntKey("best", -1), 12);
    // Merely asking for v2 drops the data of v1, so the next line gets -1 instead of 12.
    stores().createStore("Scores", DataStoreType::LocalSettings, "v2");
    EXPECT_EQ(stores().createStore("Scores", DataStoreType::LocalSettings, "v1")->getIntKey("best", -1), -1);
}

TEST_F(Stores, SavedTextsAndFileNamesKeepTheirFormat) {
    DataStore store("S", DataStoreType::UserSettings);
    // The length 7 counts two bytes for é, one for the quote, one for the zero and three for
    // "cut"; without it the string would end at the zero before the store saw it. The store must
    // cut there itself, leaving é and the quote.
    store.setKey("b", std::string("é\"\0cut", 7), 5);
    store.setKey("a", "true");
    const std::string saved = items().get("DataStoreType_UserSettings_S_v1");
    // Pins the saved text byte by byte, since texts already on a device have to stay readable.
    // Entries come out in key order although "b" was set first, and only "b" has a metaMap entry
    // because only it was given a validity. The c_time check needs a clock that stands still
    // between setKey() and getTicks().
    EXPECT_EQ(saved, R"({
    "packetName": "DataStoreType_UserSettings_S_v1",
    "version": "v1",
    "dataMap": [
        {
            "key": "DataStoreType_UserSettings_S_v1_a",
            "value": "true"
        },
        {
            "key": "DataStoreType_UserSettings_S_v1_b",
            "value": "é\""
        }
    ],
    "metaMap": [
        {
            "key": "DataStoreType_UserSettings_S_v1_b",
            "value": {
                "c_time": )" +
                         std::to_string(Common::Utilities::getTicks()) + R"(,
                "c_validity": 5
            }
        }
    ]
})");
    // Reading the text and writing it again must lose nothing, the validity of "b" included.
    EXPECT_EQ(DataStore::serialize(store.deserialize(saved)), saved);

    // The key is a whole address, but the file is named by a number and the last part of the
    // address. A change to either would leave files that are already cached unfound.
    stores().getFileCache()->setKey("http://127.0.0.1/apps/Android/MeloDrift/1.0.0.6/ads/MeloDriftAdsInfo.xlf", "ads");
    const std::filesystem::path file = dataFolder() / "cached_files/829410986022118238_MeloDriftAdsInfo.xlf";
    EXPECT_EQ(Engine::Files::read(file), "ads");
    EXPECT_EQ(timesLogged("DataStore::createCacheFile:cache file created: " + file.string()), 1);
    EXPECT_EQ(items().get("DataStoreManager.MetaInfoKey"), R"({
    "metaInfoMap": [
        {
            "storeKey": "FileCache",
            "appVersion": "1.0.0.6",
            "storeVersion": "v1"
        }
    ]
})");
}

TEST_F(Stores, DamagedTextsReadAsEmptyAndAreOverwritten) {
    // Three kinds of damage: text that is cut short, valid JSON that is no object, and an object
    // whose members have the wrong types.
    for (const char* damaged :
         {"{cut", "[1]", R"({"dataMap": [1, {"key": 2}], "metaMap": {}, "metaInfoMap": [null]})"}) {
        items().add("DataStoreType_UserSettings_UserSettings_v1", damaged);
        items().add(DataStoreManager::MetaInfoKey, damaged);
        stores().Initialize();
        EXPECT_EQ(setting("key"), "") << damaged;
        setSetting("key", "saved");
        // The new setting has to outlast another start, so the damaged text must not come back.
        stores().Initialize();
        EXPECT_EQ(setting("key"), "saved") << damaged;
    }
}

TEST_F(Stores, EntryExpiresByMinuteMarks) {
    DataStore& store = *stores().getUser();
    // An expired entry still gives its value; only the flag tells that its time is over.
    const auto isExpired = [&] {
        bool expired = false;
        EXPECT_EQ(store.getKey("key", &expired), "value");
        return expired;
    };
    // Moves the clock to one second before a minute mark. With 20 s past the mark, 120 - 20 - 1 =
    // 99 s are added, which ends at 59 s past one. Starting from two minutes keeps the step
    // positive even when the remainder is nearly 60 s.
    Engine::Clock::advanceByHand(2min - std::chrono::milliseconds(Common::Utilities::getTicks() % 60'000) - 1s);
    store.setKey("key", "value", 5);
    // Five minutes later the clock is again one second before a mark. Five marks have passed,
    // which a validity of 5 still allows; the next second brings the sixth.
    Engine::Clock::advanceByHand(5min);
    EXPECT_FALSE(isExpired());
    Engine::Clock::advanceByHand(1s);
    EXPECT_TRUE(isExpired());
    // Storing the value again with kNoExpiry does not lift the validity given earlier.
    store.setKey("key", "value", kNoExpiry);
    EXPECT_TRUE(isExpired());

    // A time of storing that lies ahead of the clock counts as expired, because ticks start again
    // with the device.
    EXPECT_TRUE(DataStore::isEntryExpired({Common::Utilities::getTicks() + 60'000, 5})) << "from before a reboot";
    EXPECT_FALSE(DataStore::isEntryExpired({0, -1}));
}

TEST_F(Stores, FailedWriteIsReportedAndLogged) {
    // Called only to have the stores fetched while their folder and database still work.
    everyStore();
    // This is std::filesystem::remove(), found through its path argument. It deletes a folder only
    // if that is empty, so nothing may be cached before this point.
    remove(dataFolder() / "cached_files");
    EXPECT_FALSE(stores().getFileCache()->setKey("key", "value"));

    items().release();
    EXPECT_FALSE(stores().getCache()->setKey("key", "value"));
    EXPECT_FALSE(stores().getUser()->setKey("key", "value"));
    EXPECT_FALSE(stores().getUser()->pushToPersistentStore());
    // One line for the file cache, one for the cache and two for the user store, whose setKey()
    // and pushToPersistentStore() each fail.
    EXPECT_EQ(timesLogged("cannot save"), 4);
    EXPECT_EQ(setting("key"), "value") << "the setting still holds for this run";
    EXPECT_TRUE(stores().getMemory()->setKey("key", "value"));
}

TEST_F(Stores, StoredTextBecomesAnObjectOnceOrIsBlanked) {
    DataStore& store = *stores().getLocal();
    const auto toNumber = [](const std::string& text) { return text == "7" ? std::make_shared<int>(7) : nullptr; };
    // The last argument turns the object into text, so "7" is saved and can be read by another
    // store object.
    store.setObject("good", std::make_shared<int>(7), [](const AnyObject& n) { return std::to_string(*n.as<int>()); });
    store.setKey("bad", "seven");

    // A second store of the same name and type finds the saved texts but none of the objects, as
    // after a restart.
    DataStore reopened("LocalSettings", DataStoreType::LocalSettings);
    EXPECT_FALSE(reopened.getObject("good"));
    const std::shared_ptr<int> number = reopened.getObject("good", toNumber).as<int>();
    EXPECT_THAT(number, testing::Pointee(7));
    // No converter is passed this time: the object made above is kept, and the same pointer comes
    // back.
    EXPECT_EQ(reopened.getObject("good").as<int>(), number);
    EXPECT_FALSE(reopened.getObject("bad", toNumber));
    // A text that the converter rejects is blanked, so it is not tried again.
    EXPECT_EQ(reopened.getKey("bad"), "");
}

TEST_F(Stores, ItemsEndAtAZeroByte) {
    // The explicit lengths carry the zero and the letter after it into add(). Both key and value
    // must be cut at the zero, or the plain "key" would not find "value".
    items().add(std::string("key\0a", 5), std::string("value\0b", 7));
    EXPECT_EQ(items().get("key"), "value");
    items().remove("key");
    EXPECT_EQ(items().get("key"), "");
}

TEST_F(Stores, FileHelpersWorkInTheWritableDirectory) {
    using namespace Common::FileUtils;
    EXPECT_TRUE(createDirectory("pictures"));
    // False means that nothing was created, be it because the folder exists or, below, because its
    // parent is missing.
    EXPECT_FALSE(createDirectory("pictures"));
    EXPECT_FALSE(createDirectory("no/parents"));
    EXPECT_TRUE(createFile("a long first text", getDocumentPath("pictures/a")));
    // Writes only the first 3 characters and replaces the longer text, so no tail of the first one
    // may remain.
    EXPECT_TRUE(createFile("second", 3, getDocumentPath("pictures/a")));
    EXPECT_EQ(Engine::Files::read(dataFolder() / "pictures/a"), "sec");
    EXPECT_FALSE(createFile("text", getDocumentPath("pictures")));
    EXPECT_EQ(getFileName("cached_files/abc.png"), "abc.png");
    // A path without a slash yields an empty name, not the path itself.
    EXPECT_EQ(getFileName("abc.png"), "");
}

class UserFacts : public CoreTest {
protected:
    // The value is the event's result: 0 stands for success, and the tests use 1 for a failure.
    static void raise(GlobalEvent event, int value) {
        Common::GlobalEventHub::getInstance()->executeEvent(event, value);
    }

    Common::UserDataManager& user_ = *Common::UserDataManager::getInstance();
};

TEST_F(UserFacts, OnlySuccessfulRatingsAndSharesAreRecorded) {
    raise(GlobalEvent::RateUsCompleted, 1);
    raise(GlobalEvent::AppShared, 1);
    EXPECT_EQ(setting("appRatedOnStore") + setting("appSharedOnFacebook"), "");

    raise(GlobalEvent::RateUsCompleted, 0);
    EXPECT_EQ(setting("appRatedOnStore"), "true");
    EXPECT_FALSE(user_.hasUserRatedTheApp()) << "this app has no rating";

    // Earning the unlock takes both a recorded share and this setting. A successful share is
    // recorded but turns the setting to "false", so the answer becomes true only when the setting
    // is switched on again afterwards.
    user_.setQuizUnlockOnShareSetting(true);
    EXPECT_FALSE(user_.userEarnedUnlockingBySharing());
    raise(GlobalEvent::AppShared, 0);
    EXPECT_EQ(setting("quizUnlockOnShareSetting"), "false");
    EXPECT_FALSE(user_.userEarnedUnlockingBySharing());
    user_.setQuizUnlockOnShareSetting(true);
    EXPECT_TRUE(user_.userEarnedUnlockingBySharing());
}

TEST_F(UserFacts, FollowTheStoredTextsExactly) {
    // One stored text goes to three settings, and the answers differ in how they read it. The lock
    // holds for "" and "true" only, a rating needs exactly "false", liking needs exactly "true",
    // and feedback is any text at all. "TRUE" shows that case matters: it lifts the lock, yet
    // counts neither as a rating nor as liking.
    struct Case {
        const char* stored;
        bool locked, shared, rated, feedback, liked;
    };
    // Without this switch hasUserRatedTheApp() stays false even for a recorded rating, as the test
    // above shows.
    configure().rateUs = true;
    configure().facebookShare = true;
    for (const Case& wanted :
         {Case{"", true, false, false, false, false}, Case{"true", true, false, false, true, true},
          Case{"TRUE", false, true, false, true, false}, Case{"false", false, true, true, true, false}}) {
        SCOPED_TRACE(wanted.stored);
        for (const char* key : {"showRateUsLocksOnQuizzes", "showSocialLocksOnQuizzes", "didUserLikeTheApp"}) {
            setSetting(key, wanted.stored);
        }
        EXPECT_EQ(user_.hasRateUsOnQuizTiles(), wanted.locked);
        EXPECT_EQ(user_.hasUserSharedTheApp(), wanted.shared);
        EXPECT_EQ(user_.hasUserRatedTheApp(), wanted.rated);
        EXPECT_EQ(user_.hasUserGivenFeedbackAboutApp(), wanted.feedback);
        EXPECT_EQ(user_.hasUserGivenPositiveFeedbackAboutApp(), wanted.liked);
    }
}

}  // namespace
}  // namespace ZanuApp::Storage
