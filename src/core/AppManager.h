#pragma once

#include <string>

namespace ZanuApp::Common {
class ConfigurationBase;
class DeviceInfoBase;
class PlatformInteropBase;
class ResourceLoader;
class UserDataManagerBase;
}  // namespace ZanuApp::Common

namespace ZanuApp::Storage {
class DataStore;
class DataStoreManager;
}  // namespace ZanuApp::Storage

namespace ZanuApp::Services {

/// The registry through which everything reaches the services. Start-up installs them; until then the getters answer
/// null. It owns none of them.
class AppManager {
public:
    /// The key of the page view count in the user settings.
    static constexpr const char* pageViewCount = "app_page_view_count";

    static AppManager* get();

    Common::DeviceInfoBase* getDeviceInfo() const { return deviceInfo_; }
    Common::PlatformInteropBase* getPlatformInterop() const { return platformInterop_; }
    Common::ConfigurationBase* getConfigInstance() const { return configuration_; }
    Common::UserDataManagerBase* getUserDataManagerInstance() const { return userDataManager_; }
    Storage::DataStoreManager* getDataStoreManager() const;
    /// Always null: texts come from `ResourceLoader::getInstance`.
    Common::ResourceLoader* getResourceLoader() const { return nullptr; }

    bool setDeviceInfoInstance(Common::DeviceInfoBase* deviceInfo);
    bool setPlatformInteropInstance(Common::PlatformInteropBase* platformInterop);
    bool setConfigInstance(Common::ConfigurationBase* configuration);
    bool setUserDataManagerInstance(Common::UserDataManagerBase* userDataManager);

    // Short ways to the services, for use once they are installed.
    static Common::ConfigurationBase& configuration() { return *get()->configuration_; }
    static Common::DeviceInfoBase& device() { return *get()->deviceInfo_; }
    static Common::PlatformInteropBase& platform() { return *get()->platformInterop_; }

    /// The registered id of the running app.
    static std::string appName();
    static Storage::DataStore* userSettings();
    /// The response cache.
    static Storage::DataStore* getCache();
    static Common::ResourceLoader* resLoader() { return get()->getResourceLoader(); }

    /// The count of pages seen, over all runs.
    static void updatePageViewCount();
    static int getPageViewCount();
    static void resetPageViewCount();

    static void playGameBackgrounMusic();

    /// Tells the platform that a page is up, the first time only.
    bool triggerFirstPageLoadEvent();
    bool isFirstPageLoaded() const { return firstPageLoaded_; }

private:
    AppManager();

    Common::DeviceInfoBase* deviceInfo_ = nullptr;
    Common::PlatformInteropBase* platformInterop_ = nullptr;
    Common::ConfigurationBase* configuration_ = nullptr;
    Common::UserDataManagerBase* userDataManager_ = nullptr;
    bool firstPageLoaded_ = false;
};

}  // namespace ZanuApp::Services
