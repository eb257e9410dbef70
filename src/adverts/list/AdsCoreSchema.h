#pragma once

#include <map>
#include <string>
#include <vector>

/// An entry of the ad list, and the providers and types that it may name.
namespace ZanuApp::Common {

namespace AdProvider {
inline constexpr const char* kAdmob = "admob";
inline constexpr const char* kKidoz = "kidoz";
}  // namespace AdProvider

namespace AdType {
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kNativeBanner = "nativebanner";
inline constexpr const char* kFullScreen = "fullscreen";
/// Marks its ad id as the interstitial, and shows nothing itself.
inline constexpr const char* kInterstitial = "interstitial";
}  // namespace AdType

/// One provider of one ad id. Whoever works with it keeps a copy, so a refreshed list disturbs no ad that exists.
struct AdsCoreSchema {
    std::string vxAdId;    // the app's name for the place
    std::string adUnitId;  // the provider's name for it
    std::string appId;
    std::string adKey;
    std::string zoneId = "none";
    std::string provider;
    std::string platform;
    std::string adType = AdType::kBanner;
    std::string appSignature = "none";
    std::string isChildDirected = "false";
    int height = 0;
    int width = 0;
    int probability = 0;
};

/// In the order in which they are tried.
using AdProviders = std::vector<AdsCoreSchema>;
/// By ad id. An ad id without providers has no entry.
using AdsMap = std::map<std::string, AdProviders>;

}  // namespace ZanuApp::Common
