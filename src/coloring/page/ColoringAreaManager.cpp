/*
 * Builds the coloring page on first entry and ties its ads to the life of this node. The banner is
 * asked to show on every entry. Whether an interstitial is created depends on a visit count kept
 * in the user settings, and it is shown from the destructor, before both ads are disposed of.
 */
#include "coloring/page/ColoringAreaManager.h"

#include "coloring/page/TintWellPageLayer.h"
#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/storage/DataStore.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {
namespace {

using Services::AppManager;

constexpr const char* kSkipCounterKey = "showFullScreenAdSkipCounter";
constexpr const char* kDisposalTag = "TintWellPageLayer::disposeAds";

}  // namespace

ColoringAreaManager* ColoringAreaManager::create(const std::string& pageUri) {
    return Engine::makePooled<ColoringAreaManager>(pageUri);
}

ColoringAreaManager::ColoringAreaManager(std::string pageUri)
    : pageUri_(std::move(pageUri)),
      fullScreenAdThreshold_(AppManager::configuration().getCBInterstitialAdThresshold()) {}

ColoringAreaManager::~ColoringAreaManager() {
    showInterstitialAd();
    disposeAd();
}

void ColoringAreaManager::onEnter() {
    Node::onEnter();
    // A node can be entered more than once. The page, its ads and the visit count belong to the
    // first entry alone.
    if (!pageLayer_) {
        initialize(pageUri_);
        createAd();
    }
    showBannerAd();
}

void ColoringAreaManager::initialize(const std::string& pageUri) {
    pageLayer_ = Page::TintWellPageLayer::create(pageUri);
    addChild(pageLayer_);
}

void ColoringAreaManager::createAd() {
    bannerAd_.create(*this, tintwell_page_top_ad_id);
    // The visit check comes last because it also writes the counter: without interstitial support,
    // visits are not counted.
    if (AppManager::configuration().hasInterstitialAdSupport() && !interstitialAd_ && isTimeToShowFullScreenAd()) {
        interstitialAd_.create(*this, tintwell_page_interstitial_ad_id);
    }
}

bool ColoringAreaManager::isTimeToShowFullScreenAd() const {
    const std::string stored = AppManager::userSettings()->getKey(kSkipCounterKey);
    const std::int64_t skipped = Utilities::leadingInt(stored);
    // With a threshold of 3, a stored "3" becomes "4" and answers false; "4" answers true and
    // empties the key.
    const bool isTime = !stored.empty() && skipped > fullScreenAdThreshold_;
    AppManager::userSettings()->setKey(kSkipCounterKey, isTime ? "" : std::to_string(skipped + 1));
    return isTime;
}

void ColoringAreaManager::disposeAd() {
    Engine::log("%s 1", kDisposalTag);
    for (PageAd* ad : {&bannerAd_, &interstitialAd_}) {
        if (*ad) {
            Engine::log("%s 2", kDisposalTag);
            ad->dispose();
        }
    }
}

}  // namespace ZanuApp::Common
