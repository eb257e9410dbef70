#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace Engine::HttpClient {
struct Response;
}

namespace ZanuApp::Common {

/// A set of images: the screen in pixels that they were drawn for, and their folder among the assets.
struct ResourceInfo {
    Engine::Size size;
    const char* directory;
};

inline constexpr ResourceInfo kSmallResources{{960, 540}, "iphone"};
inline constexpr ResourceInfo kMediumResources{{1366, 768}, "ipad"};
inline constexpr ResourceInfo kLargeResources{{1980, 1080}, "ipad"};

inline constexpr const char* kRateUsDialog = "RATEUS_DIALOG";
inline constexpr const char* kSocialMediaDialog = "SOCIAL_MEDIA_DIALOG";

/// The root of every platform's interop.
class IPlatformInterop {
public:
    virtual ~IPlatformInterop() = default;
};

/// The app's one door to the platform, with defaults that need none. Reach the installed object through
/// `AppManager::getPlatformInterop`.
class PlatformInteropBase : public IPlatformInterop {
public:
    /// The answer for a fact that the platform does not know.
    static constexpr const char* kNotDefined = "not-defined";

    using EventParameters = std::map<std::string, std::string>;
    using HttpCallback = std::function<void(const Engine::HttpClient::Response&)>;

    // The app's life
    virtual bool InitializePlatformSpecifics() { return true; }
    virtual bool CleanupPlatformSpecifics() { return true; }
    virtual bool onFirstPageLoad() { return true; }

    // Resources
    virtual const ResourceInfo* getResourceInfo();
    virtual std::string getAudioResourceDir();

    // Dialogs and links. The results don't tell whether anything opened.
    virtual bool ShowDialog(const std::string& /*name*/) { return true; }
    virtual bool rateAppOnStore() { return true; }
    virtual bool openUrl(const std::string& /*url*/) { return false; }
    virtual bool openStoreUrl(const std::string& /*url*/) { return false; }

    // Tile locks. The two timers run at every start, and lift their locks 48 and 96 hours after the first.
    virtual void markUserRateusComplete();
    virtual void markUserShareComplete();
    virtual void handleTileLock() {}
    virtual bool canHaveRateusTileLock() { return true; }
    virtual bool canHaveSocialShareTileLock() { return true; }

    // The network
    virtual bool isConnectedToInternet() { return false; }
    /// Sends the body up to its first zero byte. The callback runs on the main thread.
    virtual bool httpPost(const std::string& url, const std::string& body, HttpCallback callback);

    // Identity, campaigns and analytics
    virtual std::string createGuid();
    /// The country code.
    virtual std::string getMarket() { return kNotDefined; }
    virtual std::string getCampaignName() { return kNotDefined; }
    virtual std::string getCampaignRefId() { return kNotDefined; }
    virtual std::string getCampaignRefSrc() { return kNotDefined; }
    virtual void logFirebaseEvent(const std::string& /*name*/, const EventParameters* /*parameters*/) {}

    // The social network. Its token lives in the credential store only.
    virtual bool launchFacebookConnect(const std::string& /*request*/) { return true; }
    virtual bool onFacebookConnectSuccess(const std::string& accessToken);
    virtual bool onFacebookConnectError(const std::string& error);
    virtual bool shareOnFacebook(const std::string& /*title*/, const std::string& /*text*/) { return true; }
    virtual bool onFacebookShareSuccess(const std::string& /*result*/) { return true; }
    virtual bool onFacebookShareError(const std::string& /*error*/) { return true; }
    virtual void* createFacebookSessionObject() { return nullptr; }
    virtual void* createFacebookRequestObject() { return nullptr; }
    virtual void* createFacebookDialogObject() { return nullptr; }
    virtual void* createFacebookWebDialogObject() { return nullptr; }

    // Recording
    virtual bool isMicPresent();
    virtual void startRecording(const std::string& fileName);
    virtual std::string stopRecording();
    virtual std::vector<std::string> getRecordingList();
    virtual int getAudioDuration(const std::string& /*fileName*/) { return 0; }
    virtual bool decodeMp3ToWav(const std::string& /*sourcePath*/, const std::string& /*targetPath*/) { return true; }

    // Notifications
    virtual void scheduledNotifications() {}
    virtual bool isAppLaunchedFromNotification() { return false; }
    virtual bool isFirstDayOfTheMonth() { return false; }
    virtual void vibrateDevice(int /*duration*/) {}
};

}  // namespace ZanuApp::Common
