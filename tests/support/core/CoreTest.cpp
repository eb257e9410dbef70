/*
 * Installs the app's four services for a test and lets it replace two of them, the configuration
 * and the platform, with objects that it can set or read. Both replacements are members of the
 * fixture and are handed over by address, so they serve only while the fixture lives. Calling
 * `configure` or `watchPlatform` again gives the same object with what it already holds.
 */
#include "support/core/CoreTest.h"

#include <cstdlib>

#include "core/platform/DeviceInfo.h"
#include "core/storage/DataStore.h"
#include "core/storage/UserDataManager.h"

using ZanuApp::Services::AppManager;

bool WatchedPlatform::ShowDialog(const std::string& name) {
    dialogs.push_back(name);
    return true;
}

bool WatchedPlatform::openUrl(const std::string& url) {
    links.push_back(url);
    return false;
}

bool WatchedPlatform::openStoreUrl(const std::string& url) {
    storeLinks.push_back(url);
    return false;
}

bool WatchedPlatform::onFirstPageLoad() {
    ++firstPageLoads;
    return true;
}

CoreTest::CoreTest(Engine::Size screenPixels) : EngineTest(screenPixels) {
    namespace Common = ZanuApp::Common;
    setDeviceLanguage("en");
    AppManager* services = AppManager::get();
    services->setDeviceInfoInstance(Common::DeviceInfo::getInstance());
    services->setConfigInstance(Common::Configuration::getInstance());
    services->setPlatformInteropInstance(Common::PlatformInterop::getInstance());
    services->setUserDataManagerInstance(Common::UserDataManager::getInstance());
}

TestConfiguration& CoreTest::configure() {
    AppManager::get()->setConfigInstance(&configuration_);
    return configuration_;
}

WatchedPlatform& CoreTest::watchPlatform() {
    // Calls made before this reach the regular platform and are missing from the lists.
    AppManager::get()->setPlatformInteropInstance(&platform_);
    return platform_;
}

void CoreTest::setDeviceLanguage(const std::string& code) {
    // The final 1 overwrites a language that the environment already has.
    setenv("LANGUAGE", code.c_str(), 1);
}

std::string CoreTest::setting(const std::string& key) {
    return AppManager::userSettings()->getKey(key);
}

void CoreTest::setSetting(const std::string& key, const std::string& value) {
    ASSERT_TRUE(AppManager::userSettings()->setKey(key, value));
}
