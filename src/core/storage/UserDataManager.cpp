/*
 * Turns hub events and stored settings into yes-or-no answers about rating, sharing and feedback.
 * A successful event sets a flag in the user settings, and the queries read the settings back,
 * some of them joined with a feature switch from the configuration. The object holds no data of
 * its own, so an answer follows the settings at the moment of the call.
 */
#include "core/storage/UserDataManager.h"

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/events/GlobalEventHub.h"
#include "core/storage/DataStore.h"
#include "engine/base/Immortal.h"

namespace ZanuApp::Common {
namespace {

using Services::AppManager;

constexpr const char* kUnlockOnShareKey = "quizUnlockOnShareSetting";
constexpr const char* kLikedKey = "didUserLikeTheApp";
constexpr int kSucceeded = 0;  // the value of an event

std::string fact(const char* key) {
    return AppManager::userSettings()->getKey(key);
}

bool isTrue(const char* key) {
    return AppManager::userSettings()->getBoolKey(key, false);
}

/// A lock shows until something says otherwise.
bool isLockShown(const char* key) {
    return AppManager::userSettings()->getBoolKey(key, true);
}

}  // namespace

UserDataManager* UserDataManager::getInstance() {
    static Engine::Immortal<UserDataManager> manager;
    return manager.get();
}

UserDataManager::UserDataManager() {
    registerGlobalEvents();
}

bool UserDataManager::initialize() {
    initEventListeners();
    return true;
}

void UserDataManager::initEventListeners() {
    registerGlobalEvents();
}

void UserDataManager::registerGlobalEvents() {
    GlobalEventHub& hub = *GlobalEventHub::getInstance();
    // The listener keeps this pointer, so the manager has to live for as long as the hub can call
    // it.
    hub.registerEventType1(GlobalEvent::RateUsCompleted, [this](int value) {
        if (value == kSucceeded) {
            markAppRatedOnStore();
        }
    });
    hub.registerEventType1(GlobalEvent::AppShared, [this](int value) {
        if (value == kSucceeded) {
            markAppSharedOnFacebook();
            // Stores the configuration's switch as it stands at the share.
            // userEarnedUnlockingBySharing reads this copy, so a later change of the configuration
            // doesn't reach it by itself.
            setQuizUnlockOnShareSetting(AppManager::configuration().getUnlockQuizzesOnFacebookShareConfig());
        }
    });
}

void UserDataManager::markAppRatedOnStore() {
    AppManager::userSettings()->setBoolKey(UserSetting_appRatedOnStore, true);
}

void UserDataManager::markAppSharedOnFacebook() {
    AppManager::userSettings()->setBoolKey(UserSetting_appSharedOnFacebook, true);
}

bool UserDataManager::getQuizUnlockOnShareSetting() const {
    return isTrue(kUnlockOnShareKey);
}

void UserDataManager::setQuizUnlockOnShareSetting(bool unlock) {
    AppManager::userSettings()->setBoolKey(kUnlockOnShareKey, unlock);
}

bool UserDataManager::userEarnedUnlockingBySharing() const {
    return getQuizUnlockOnShareSetting() && isTrue(UserSetting_appSharedOnFacebook);
}

bool UserDataManager::hasRateUsOnQuizTiles() const {
    return AppManager::configuration().hasRateUs() && isLockShown(kShowRateUsLocksKey);
}

bool UserDataManager::hasUserSharedTheApp() {
    // Goes by the lock alone, not by the flag that markAppSharedOnFacebook sets. With nothing
    // stored the lock counts as shown, and the answer is false.
    return AppManager::configuration().hasFacebookShare() && !isLockShown(kShowSocialLocksKey);
}

bool UserDataManager::hasUserRatedTheApp() {
    // With the feature off, the answer is false even when a rating is on record, and the lock
    // isn't looked at.
    if (!AppManager::configuration().hasRateUs()) {
        return false;
    }
    // This query also writes: a lock that has run out is recorded as a rating, which then holds
    // even if the lock's setting changes later.
    if (fact(kShowRateUsLocksKey) == "false") {
        markAppRatedOnStore();
    }
    return isTrue(UserSetting_appRatedOnStore);
}

bool UserDataManager::hasUserGivenFeedbackAboutApp() {
    // Any stored text counts, also a negative one: "false" means feedback was given, while the
    // positive query below answers false for it.
    return !fact(kLikedKey).empty();
}

bool UserDataManager::hasUserGivenPositiveFeedbackAboutApp() {
    return isTrue(kLikedKey);
}

}  // namespace ZanuApp::Common
