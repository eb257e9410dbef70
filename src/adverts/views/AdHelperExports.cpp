// The native methods of the four Java ad helpers.

#include "adverts/loader/UIInterop.h"
#include "adverts/views/JavaAdHelper.h"
#include "engine/base/MainThread.h"

namespace {

using ZanuApp::Common::UIInterop;

/// Java reports on threads of its own, which must not touch the app's state.
void handOver(bool (UIInterop::*callback)(const std::string&), jstring adId) {
    Engine::MainThread::post([callback, id = Engine::Jni::toUtf8(adId)] { (UIInterop::getInstance()->*callback)(id); });
}

}  // namespace

#define EXPORT_AD_OUTCOME(name, callback)                                                       \
    extern "C" JNIEXPORT void JNICALL name(JNIEnv* /*env*/, jobject /*helper*/, jstring adId) { \
        handOver(&UIInterop::callback, adId);                                                   \
    }

#define EXPORT_AD_HELPER(prefix, kind)                                                                  \
    extern "C" JNIEXPORT void JNICALL prefix##_initJNI(JNIEnv* env, jobject helper, jobject activity) { \
        JavaAdHelper::kind.attach(env, helper, activity);                                               \
    }                                                                                                   \
    EXPORT_AD_OUTCOME(prefix##_AdErrorCallback, jniAdErrorCallback)                                     \
    EXPORT_AD_OUTCOME(prefix##_AdCompleteCallback, jniAdCompleteCallback)                               \
    EXPORT_AD_OUTCOME(prefix##_AdLoadedCallback, jniAdLoadedCallback)                                   \
    EXPORT_AD_OUTCOME(prefix##_AdCancelledCallback, jniAdCancelledCallback)

EXPORT_AD_HELPER(Java_com_tivorandel_banneradhelper_AdmobAdHelper, admobBanner)
EXPORT_AD_HELPER(Java_com_tivorandel_banneradhelper_AdmobNativeAdLoader, admobNativeBanner)
EXPORT_AD_HELPER(Java_com_tivorandel_banneradhelper_AdMobFullScreenAdHelper, admobFullScreen)
EXPORT_AD_HELPER(Java_com_tivorandel_kidozsdk_KidozFullScreenAdHelper, kidozFullScreen)
