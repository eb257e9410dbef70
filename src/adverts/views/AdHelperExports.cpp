// The native methods of the four Java ad helpers, each named in full so that a search for its symbol ends here.

#include "adverts/loader/UIInterop.h"
#include "adverts/views/JavaAdHelper.h"
#include "engine/base/MainThread.h"

namespace {

using ZanuApp::Common::UIInterop;

// The functions belong to `UIInteropBase`, so these are pointers to its members; they convert to
// `UIInterop` members when given to `handOver`. The functions are virtual, so an override in
// `UIInterop` would be the one called.
constexpr auto kError = &UIInterop::jniAdErrorCallback;
constexpr auto kComplete = &UIInterop::jniAdCompleteCallback;
constexpr auto kLoaded = &UIInterop::jniAdLoadedCallback;
constexpr auto kCancelled = &UIInterop::jniAdCancelledCallback;

/// Java reports on threads of its own, which must not touch the app's state.
void handOver(bool (UIInterop::*callback)(const std::string&), jstring adId) {
    // The text is copied before posting, because `adId` is a local reference that ends with the
    // native call, while the lambda runs later. The callback's answer is dropped, so Java never
    // learns whether anyone listened.
    Engine::MainThread::post([callback, id = Engine::Jni::toUtf8(adId)] { (UIInterop::getInstance()->*callback)(id); });
}

}  // namespace

// `kind` names one of the static members of `JavaAdHelper`. The attachment runs at once on the
// calling thread and is not posted, so the helper is known by the time `initJNI` returns.
#define EXPORT_INIT(name, kind)                                                             \
    extern "C" JNIEXPORT void JNICALL name(JNIEnv* env, jobject helper, jobject activity) { \
        JavaAdHelper::kind.attach(env, helper, activity);                                   \
    }

// Only the ad id goes on, not which helper reported. All four helpers therefore share one set of
// ids, and the id alone must lead to the right listener.
#define EXPORT_OUTCOME(name, callback)                                                          \
    extern "C" JNIEXPORT void JNICALL name(JNIEnv* /*env*/, jobject /*helper*/, jstring adId) { \
        handOver(callback, adId);                                                               \
    }

// The JVM finds these by name: package, class and method, joined by underscores. Renaming any of
// them on the Java side without changing it here makes the call fail with an
// `UnsatisfiedLinkError`.
EXPORT_INIT(Java_com_tivorandel_banneradhelper_AdmobAdHelper_initJNI, admobBanner)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobAdHelper_AdErrorCallback, kError)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobAdHelper_AdCompleteCallback, kComplete)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobAdHelper_AdLoadedCallback, kLoaded)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobAdHelper_AdCancelledCallback, kCancelled)

EXPORT_INIT(Java_com_tivorandel_banneradhelper_AdmobNativeAdLoader_initJNI, admobNativeBanner)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobNativeAdLoader_AdErrorCallback, kError)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobNativeAdLoader_AdCompleteCallback, kComplete)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobNativeAdLoader_AdLoadedCallback, kLoaded)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdmobNativeAdLoader_AdCancelledCallback, kCancelled)

EXPORT_INIT(Java_com_tivorandel_banneradhelper_AdMobFullScreenAdHelper_initJNI, admobFullScreen)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdMobFullScreenAdHelper_AdErrorCallback, kError)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdMobFullScreenAdHelper_AdCompleteCallback, kComplete)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdMobFullScreenAdHelper_AdLoadedCallback, kLoaded)
EXPORT_OUTCOME(Java_com_tivorandel_banneradhelper_AdMobFullScreenAdHelper_AdCancelledCallback, kCancelled)

EXPORT_INIT(Java_com_tivorandel_kidozsdk_KidozFullScreenAdHelper_initJNI, kidozFullScreen)
EXPORT_OUTCOME(Java_com_tivorandel_kidozsdk_KidozFullScreenAdHelper_AdErrorCallback, kError)
EXPORT_OUTCOME(Java_com_tivorandel_kidozsdk_KidozFullScreenAdHelper_AdCompleteCallback, kComplete)
EXPORT_OUTCOME(Java_com_tivorandel_kidozsdk_KidozFullScreenAdHelper_AdLoadedCallback, kLoaded)
EXPORT_OUTCOME(Java_com_tivorandel_kidozsdk_KidozFullScreenAdHelper_AdCancelledCallback, kCancelled)
