#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AppManager.h"
#include "core/configuration/Configuration.h"
#include "core/platform/PlatformInterop.h"
#include "support/engine/EngineTest.h"

/// The app's configuration, except for what a test sets.
class TestConfiguration : public ZanuApp::Common::Configuration {
public:
    std::optional<std::string> appId;
    std::optional<std::string> version;
    std::optional<std::string> resourceServer;  ///< a host and port, such as "127.0.0.1:8000"
    std::optional<bool> underground;
    std::optional<bool> debug;
    std::optional<bool> cacheEnabled;
    std::optional<bool> purgeOnRestart;
    std::optional<bool> storageDisabled;
    std::optional<bool> rateUs;
    std::optional<bool> facebookShare;
    std::optional<bool> interstitialAds;

    std::string appName() const override { return appId.value_or(App::appName()); }
    std::string appVersion() const override { return version.value_or(App::appVersion()); }
    std::string getResourceServer() const override { return resourceServer.value_or(App::getResourceServer()); }
    bool isUnderGroundApp() const override { return underground.value_or(App::isUnderGroundApp()); }
    bool isDebug() const override { return debug.value_or(App::isDebug()); }
    bool isCacheEnabled() const override { return cacheEnabled.value_or(App::isCacheEnabled()); }
    bool purgeAllStatesOnRestart() const override { return purgeOnRestart.value_or(App::purgeAllStatesOnRestart()); }
    bool disablePersistentStorage() const override { return storageDisabled.value_or(App::disablePersistentStorage()); }
    bool hasRateUs() const override { return rateUs.value_or(App::hasRateUs()); }
    bool hasFacebookShare() const override { return facebookShare.value_or(App::hasFacebookShare()); }
    bool hasInterstitialAdSupport() const override { return interstitialAds.value_or(App::hasInterstitialAdSupport()); }

private:
    using App = ZanuApp::Common::Configuration;
};

/// The app's platform, except that it notes dialogs and links instead of opening them.
class WatchedPlatform : public ZanuApp::Common::PlatformInterop {
public:
    std::vector<std::string> dialogs;
    std::vector<std::string> links;
    std::vector<std::string> storeLinks;
    int firstPageLoads = 0;
    bool online = false;
    std::optional<std::string> market;

    bool ShowDialog(const std::string& name) override;
    bool openUrl(const std::string& url) override;
    bool openStoreUrl(const std::string& url) override;
    bool onFirstPageLoad() override;
    bool isConnectedToInternet() override { return online; }
    std::string getMarket() override { return market ? *market : PlatformInterop::getMarket(); }
};

/// The engine with the app's four services installed, on an English device. There is no Java VM until the test calls
/// `startJavaVm`.
class CoreTest : public EngineTest {
public:
    explicit CoreTest(Engine::Size screenPixels = kDefaultScreen);

    /// Installs a configuration that the test may change: `configure().appId = RegisteredApps::TintWell;`
    TestConfiguration& configure();
    /// Installs a platform that the test may look at. Call it before the act too.
    WatchedPlatform& watchPlatform();

    /// Takes a code such as "fr". The texts are read once, so call it before the first is asked for.
    static void setDeviceLanguage(const std::string& code);

    /// A value of the user settings.
    static std::string setting(const std::string& key);
    static void setSetting(const std::string& key, const std::string& value);

private:
    TestConfiguration configuration_;
    WatchedPlatform platform_;
};
