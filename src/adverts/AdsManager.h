#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "adverts/list/AdsCoreSchema.h"
#include "engine/base/Object.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace ZanuApp::Common {

class AdRotatorCore;
class Promise;
class VxAd;

/// Holds the ad list, and leads from an ad id to its one live rotator. Main thread only.
class AdsManager {
public:
    /// Hears true when the ad completed, and false when it was cancelled or failed.
    using InterstitialCallback = std::function<void(bool completed)>;

    /// The first call reads the ad list.
    static AdsManager* getInstance();
    AdsManager();

    // The ad list

    /// Reads "ads/<app id>AdsInfo.xlf". A newer copy from the resource server replaces it later, for later slots.
    void loadAdsDoc();
    bool load();
    AdProviders getAdConfig(const std::string& adId) const;
    bool hasAdConfig(const std::string& adId) const;

    /// The ads for this platform and market. Null when the document is no ad list.
    static std::shared_ptr<AdsMap> generateAdsMapFromXlf(const tinyxml2::XMLDocument& document);
    static bool hasAdSupportInCurrentmarket(const tinyxml2::XMLElement& ad);
    static std::string serializeAdsCoreSchema(const AdsCoreSchema& record);

    // Ads by id

    /// A new rotator for the caller's node tree. Null when the ad id has no providers, or has a rotator already.
    AdRotatorCore* createAd(const std::string& adId);
    // False when the ad id has no providers or no rotator.
    bool showAd(const std::string& adId);
    bool hideAd(const std::string& adId);
    bool isLoaded(const std::string& adId) const;
    /// Frees the ad id for a new rotator. False when it has neither providers nor a rotator.
    bool disposeAd(const std::string& adId);

    // The interstitial

    /// The slot becomes the handle if one of its providers is of the type "interstitial".
    void setLoadedAdHandle(VxAd* slot);
    void unsetLoadedAdHandle(const VxAd* slot);
    VxAd* getLoadedInterstitialAdHandle() const { return interstitial_; }
    /// Whole seconds since any ad was shown while there was a handle.
    int getTimeSinceLastInterstitialDisplay() const;

    // A request gets no answer once its promise is cancelled or its slot destroyed.

    /// Puts a slot of its own into the running scene, shows it when it has loaded, and removes it when the ad ends.
    static Promise* loadAndShowInterstitialAdAsync(const std::string& adId, InterstitialCallback callback);
    /// Shows the handle; without one, does the above. A handle that has not loaded answers false at once, and is
    /// shown all the same, so the callback may run twice.
    static Promise* showInterstitialAdAsync(const std::string& adId, InterstitialCallback callback);

private:
    AdRotatorCore* rotatorOf(const std::string& adId) const;
    /// Null, too, once a refreshed list has withdrawn the ad id.
    AdRotatorCore* listedRotatorOf(const std::string& adId) const;

    std::shared_ptr<const AdsMap> ads_;
    std::map<std::string, Engine::Weak<AdRotatorCore>> rotators_;
    VxAd* interstitial_ = nullptr;          // a slot withdraws itself before it goes
    std::int64_t lastInterstitialDisplay_;  // milliseconds
};

}  // namespace ZanuApp::Common
