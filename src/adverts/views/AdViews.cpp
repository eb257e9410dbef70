/*
 * Turns operations on a view into calls of static Java methods. The shared base does the work, and
 * a constant `Traits` tells it which helper to call and what to log. A view is set up on creation,
 * which starts the Java side through `nativeInit`; showing, hiding and disposing then carry no
 * arguments at all.
 */
#include "adverts/views/AdViews.h"

#include "engine/base/Log.h"

using Engine::makePooled;
using ZanuApp::Common::AdsCoreSchema;

struct JavaAdView::Traits {
    // A reference, so that a helper attached later is seen through these constants.
    const JavaAdHelper& helper;
    // The lines that setting up logs, if any.
    const char* createLine = nullptr;
    const char* initLine = nullptr;
    const char* helperInitLine = nullptr;
};

namespace {

constexpr JavaAdView::Traits kAdmobBanner{JavaAdHelper::admobBanner, "VxLog::AdmobAdView::create",
                                          "VxLog::AdmobAdView::init", "VxLog::AdMobHelper_init"};
constexpr JavaAdView::Traits kAdmobNativeBanner{JavaAdHelper::admobNativeBanner, "VxLog::AdmobNativeAdView::create",
                                                "VxLog::AdmobNativeAdView::init", "VxLog::AdMobNativeHelper_init"};
constexpr JavaAdView::Traits kAdmobFullScreen{JavaAdHelper::admobFullScreen, "VxLog::GAdmobFullScreenAdView::create",
                                              "VxLog::AdmobFullScreenAdView::init",
                                              "VxLog::AdMobInterstitialAdHelper_init"};
// Without lines, this kind logs nothing when it is set up.
constexpr JavaAdView::Traits kKidozFullScreen{JavaAdHelper::kidozFullScreen};

void logLine(const char* line) {
    if (line) {
        Engine::log("%s", line);
    }
}

}  // namespace

// Only a reference is kept, so the traits must outlive the view, as the constants above do.
JavaAdView::JavaAdView(const Traits& traits) : traits_(traits) {
    logLine(traits_.createLine);
}

bool JavaAdView::init(const std::string& adUnitId, const std::string& adId) {
    logInit();
    // The signature must name as many strings as are passed: two here, three in the longer form. A
    // signature that the class lacks makes the call do nothing, yet `init` still answers true.
    traits_.helper.call("nativeInit", "(Ljava/lang/String;Ljava/lang/String;)V", {adUnitId, adId});
    return true;
}

bool JavaAdView::init(const std::string& adUnitId, const std::string& adId, const std::string& isChildDirected) {
    logInit();
    traits_.helper.call("nativeInit", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                        {adUnitId, adId, isChildDirected});
    return true;
}

void JavaAdView::loadAd() {
    // No ad id is passed, so the Java class cannot tell two views of one kind apart.
    traits_.helper.call("nativeLoadAd", "()V");
}

void JavaAdView::disposeAd() {
    traits_.helper.call("nativeDispose", "()V");
}

void JavaAdView::hideAd() {
    traits_.helper.call("nativeHide", "()V");
}

void JavaAdView::logInit() const {
    logLine(traits_.initLine);
    logLine(traits_.helperInitLine);
}

AdmobAdView::AdmobAdView() : JavaAdView(kAdmobBanner) {}

AdmobAdView* AdmobAdView::create(const AdsCoreSchema& record) {
    return makePooled<AdmobAdView>(record.adUnitId, record.vxAdId, record.isChildDirected);
}

AdmobNativeAdView::AdmobNativeAdView() : JavaAdView(kAdmobNativeBanner) {}

AdmobNativeAdView* AdmobNativeAdView::create(const AdsCoreSchema& record) {
    return makePooled<AdmobNativeAdView>(record.adUnitId, record.vxAdId, record.isChildDirected);
}

AdmobFullScreenAdView::AdmobFullScreenAdView() : JavaAdView(kAdmobFullScreen) {}

AdmobFullScreenAdView* AdmobFullScreenAdView::create(const AdsCoreSchema& record) {
    // Two texts choose the shorter `init`; the child-directed setting is not passed for
    // full-screen ads.
    return makePooled<AdmobFullScreenAdView>(record.adUnitId, record.vxAdId);
}

bool AdmobFullScreenAdView::isLoaded() const {
    // Answers false until the helper has registered, as `call` then returns `bool()`.
    return kAdmobFullScreen.helper.call<bool>("isLoaded", "()Z");
}

KidozFullScreenAdView::KidozFullScreenAdView() : JavaAdView(kKidozFullScreen) {}

KidozFullScreenAdView* KidozFullScreenAdView::create(const AdsCoreSchema& record) {
    return makePooled<KidozFullScreenAdView>(record.adUnitId, record.vxAdId);
}
