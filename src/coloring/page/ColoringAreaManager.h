#pragma once

#include <string>

#include "adverts/PageAd.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Common {

/// Holds the coloring page and its ads: a banner, and every few visits an interstitial that shows as the page goes.
class ColoringAreaManager : public Engine::Node {
public:
    static constexpr const char* tintwell_page_top_ad_id = AdIds::kColoringTop;
    static constexpr const char* tintwell_page_interstitial_ad_id = AdIds::kColoringInterstitial;

    static ColoringAreaManager* create(const std::string& pageUri);
    explicit ColoringAreaManager(std::string pageUri);
    ~ColoringAreaManager() override;

    void onEnter() override;
    void initialize(const std::string& pageUri);

    void createAd();
    /// Counts this visit. It answers true once the count has passed the threshold, and then starts again.
    bool isTimeToShowFullScreenAd() const;
    void showBannerAd() const { bannerAd_.show(); }
    void showInterstitialAd() const { interstitialAd_.show(); }
    void disposeAd();

private:
    std::string pageUri_;
    Engine::Node* pageLayer_ = nullptr;
    PageAd bannerAd_;
    PageAd interstitialAd_;
    int fullScreenAdThreshold_;
};

}  // namespace ZanuApp::Common
