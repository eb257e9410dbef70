#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ZanuApp::Common {

struct AppConfigSchema;

/// Which app of the family runs and how it behaves, with the defaults of them all. The operations that are not const
/// read "config/<app id>.xlf" on first use. Reach it through `AppManager::getConfigInstance`.
class ConfigurationBase {
public:
    virtual ~ConfigurationBase() = default;

    /// Forgets what was read from the file.
    virtual bool initialize();
    /// How many settings must change before a release.
    int isReadyToShip() const;

    // Identity
    virtual std::string appName() const { return ""; }
    virtual std::string appType() const { return ""; }
    virtual std::string appVersion() const { return ""; }
    virtual bool isUnderGroundApp() const { return false; }
    virtual std::string getAppStoreIdentifier();

    // The build
    virtual bool isDebug() const { return true; }
    virtual bool isCacheEnabled() const { return false; }
    virtual bool purgeAllStatesOnRestart() const { return false; }
    virtual bool disablePersistentStorage() const { return false; }
    /// The host that refreshed files come from. With none the app makes no network request.
    virtual std::string getResourceServer() const;

    // The configuration file
    virtual void loadAppConfigDoc();
    virtual std::string getKey(const std::string& key);
    /// An empty value gives the fallback too.
    virtual std::string getKey(const std::string& key, const std::string& fallback);
    /// Anything but exactly "true" or "false" gives the fallback.
    virtual bool getBoolKey(const std::string& key, bool fallback);

    // Pages and resources
    virtual std::string getHomePageUri() const;
    virtual std::string getSplashColor() const { return "ffffff"; }
    virtual bool hasImageTitleOnHomePage() const { return false; }
    virtual bool hasMoreApps() const { return true; }
    virtual bool hasParentsControl() const { return true; }
    virtual bool hasScoreOnScoreBoard() const { return true; }
    virtual bool showVXBrandingLogoOnScoreboard() const { return false; }
    virtual bool isStoryEnabled() const { return true; }
    virtual bool isPromotionalTileEnabled() const { return true; }
    /// Path templates whose placeholders take the language code. Later tables override earlier ones.
    virtual std::vector<std::string> getLanguageUriList() const;
    virtual std::vector<std::string> getAudioUriList() const;

    // Ads
    virtual bool hasGamePageAdSupport();
    virtual bool hasScoreboardAdSupport();
    virtual bool hasInterstitialAdSupport() const { return false; }
    virtual std::string getScoreboardAd1Id() const { return "VXAdId_Scoreboard_Top"; }
    virtual std::string getScoreboardAd2Id() const { return "VXAdId_Scoreboard_Bottom"; }
    virtual std::string getGamePageBannerAd1Id() const { return "VXAdId_QuizPage_Top"; }
    virtual std::string getInterstitialAdGamepageId() const { return "VXAdId_Interstitial_Gamepage"; }
    virtual std::string getVideoAdGamepageId() const { return "VXAdId_Interstitial_Incent"; }
    virtual int getScoreboardAdSkipCount();
    virtual int getInterstitialAdSkipCount() const { return 3; }
    virtual int getInterstitialAdTimeSkipThreshold() const { return 180; }
    virtual int getCBInterstitialAdThresshold();

    // Rating, sharing and other apps
    virtual bool hasRateUs() const { return true; }
    virtual bool hasIncentivisedRateUs();
    virtual bool hasFacebookShare() const { return false; }
    virtual bool getUnlockQuizzesOnFacebookShareConfig();
    virtual std::string getStoreProtocol() const { return "defaultNA://"; }
    virtual std::string getFacebookAppProtocol() const { return "fb://"; }
    virtual std::string getTwitterAppProtocol() const { return "twitter://"; }
    virtual std::string getGooglePlusAppProtocol() const { return "gplus://"; }
    virtual std::string getYoutubeAppProtocol() const { return "youtube://"; }
    virtual std::string getFacebookAppId() { return getKey("facebookAppId"); }
    virtual std::string getFacebookAppSecret() { return getKey("facebookAppSecret"); }
    virtual std::string getFacebookUserId() { return getKey("facebookUserId"); }
    virtual std::string getAppWebUri() { return getKey("appWebUri"); }

private:
    /// Null while the file can't be read; every call then tries again.
    const AppConfigSchema* document();

    std::shared_ptr<const AppConfigSchema> document_;
};

}  // namespace ZanuApp::Common
