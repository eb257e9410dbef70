/*
 * Chooses the view class for a record from a table of providers and types, and keeps the view
 * until it is disposed. Every later operation looks the view up by the same pair and does nothing
 * if there is none. Supporting a new kind takes one more row in the table.
 */
#include "adverts/views/JniAdControls.h"

#include <array>

#include "adverts/views/AdViews.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {
namespace {

struct Kind {
    const char* provider;
    const char* adType;
    AdView* (*createView)(const AdsCoreSchema&);
};

// Gives the `create` functions one type: a pointer to a function that returns a derived view does
// not convert to one that returns `AdView*`.
template <class View>
AdView* viewFor(const AdsCoreSchema& record) {
    return View::create(record);
}

constexpr std::array kKinds{
    Kind{AdProvider::kAdmob, AdType::kBanner, viewFor<AdmobAdView>},
    Kind{AdProvider::kAdmob, AdType::kNativeBanner, viewFor<AdmobNativeAdView>},
    Kind{AdProvider::kAdmob, AdType::kFullScreen, viewFor<AdmobFullScreenAdView>},
    Kind{AdProvider::kKidoz, AdType::kFullScreen, viewFor<KidozFullScreenAdView>},
};

}  // namespace

JniAdControls* JniAdControls::getInstance() {
    static Engine::Immortal<JniAdControls> controls;
    return controls.get();
}

void JniAdControls::createAd(const AdsCoreSchema& record) {
    Engine::log("ZanuLog::JniAdControls::createAd");
    if (record.provider == AdProvider::kAdmob) {
        Engine::log("ZanuLog::JniAdControls::createAd create admob ad");
    }
    for (const Kind& kind : kKinds) {
        // An existing view stays as it is, so creating a kind again does not set it up anew, even
        // with another ad unit.
        if (record.provider == kind.provider && record.adType == kind.adType && !viewOf(record)) {
            views_[{record.provider, record.adType}] = kind.createView(record);
        }
    }
}

void JniAdControls::showAds(const AdsCoreSchema& record) {
    Engine::log("ZanuLog::JniAdControls::showAds");
    if (AdView* view = viewOf(record)) {
        view->loadAd();
    }
}

void JniAdControls::hideAds(const AdsCoreSchema& record) {
    Engine::log("ZanuLog::JniAdControls::hideAds");
    if (AdView* view = viewOf(record)) {
        view->hideAd();
    }
}

void JniAdControls::disposeAd(const AdsCoreSchema& record) {
    Engine::log("ZanuLog::JniAdControls::disposeAd");
    if (AdView* view = viewOf(record)) {
        view->disposeAd();
        // Comes last, since erasing drops the reference held here and `view` may then dangle.
        views_.erase({record.provider, record.adType});
    }
}

AdView* JniAdControls::viewOf(const AdsCoreSchema& record) const {
    const auto found = views_.find({record.provider, record.adType});
    return found == views_.end() ? nullptr : found->second.get();
}

}  // namespace ZanuApp::Common
