/*
 * Keeps the pointers that start-up hands in and leads callers on to the data stores, the music and
 * the platform. The setters store the bare pointer and nothing more, so whatever is installed must
 * outlive its use here. The static shortcuts go through the one instance and dereference what they
 * find: `appName` needs the configuration installed first, and `triggerFirstPageLoadEvent` the
 * platform. The page view count has no field of its own; it is written to the user settings as
 * text and parsed again on each read.
 */
#include "core/AppManager.h"

#include <chrono>
#include <limits>

#include "core/configuration/ConfigurationBase.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/sound/AudioManager.h"
#include "core/storage/DataStore.h"
#include "core/storage/DataStoreManager.h"
#include "core/util/Text.h"
#include "engine/io/HttpClient.h"

namespace ZanuApp::Services {
namespace {

constexpr std::chrono::seconds kHttpTimeout{5};
constexpr float kGameMusicVolume = 0.4F;

void storePageViewCount(int count) {
    AppManager::userSettings()->setKey(AppManager::pageViewCount, Utilities::itos(count));
}

}  // namespace

AppManager* AppManager::get() {
    static AppManager manager;
    return &manager;
}

AppManager::AppManager() {
    // Set for the client class as a whole, when the first call of `get` builds the manager.
    Engine::HttpClient::setTimeouts({.connect = kHttpTimeout, .read = kHttpTimeout});
}

Storage::DataStoreManager* AppManager::getDataStoreManager() const {
    return Storage::DataStoreManager::getInstance();
}

bool AppManager::setDeviceInfoInstance(Common::DeviceInfoBase* deviceInfo) {
    deviceInfo_ = deviceInfo;
    return true;
}

bool AppManager::setPlatformInteropInstance(Common::PlatformInteropBase* platformInterop) {
    platformInterop_ = platformInterop;
    return true;
}

bool AppManager::setConfigInstance(Common::ConfigurationBase* configuration) {
    configuration_ = configuration;
    return true;
}

bool AppManager::setUserDataManagerInstance(Common::UserDataManagerBase* userDataManager) {
    userDataManager_ = userDataManager;
    return true;
}

std::string AppManager::appName() {
    return get()->getConfigInstance()->appName();
}

Storage::DataStore* AppManager::userSettings() {
    return get()->getDataStoreManager()->getUser();
}

Storage::DataStore* AppManager::getCache() {
    return get()->getDataStoreManager()->getCache();
}

void AppManager::updatePageViewCount() {
    const int count = getPageViewCount();
    // At the largest int the count stays where it is, since adding 1 would overflow.
    if (count < std::numeric_limits<int>::max()) {
        storePageViewCount(count + 1);
    }
}

int AppManager::getPageViewCount() {
    return Utilities::leadingInt(userSettings()->getKey(pageViewCount));
}

void AppManager::resetPageViewCount() {
    storePageViewCount(0);
}

void AppManager::playGameBackgrounMusic() {
    Common::AudioManager::getInstance()->playBackgroundMusicFromId("app_bg_music", kGameMusicVolume);
}

bool AppManager::triggerFirstPageLoadEvent() {
    if (!firstPageLoaded_) {
        // Called before the flag is set, so `isFirstPageLoaded` still answers false while the
        // platform handles it.
        platformInterop_->onFirstPageLoad();
        firstPageLoaded_ = true;
    }
    return true;
}

}  // namespace ZanuApp::Services
