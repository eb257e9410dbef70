/*
 * Answers the app's platform requests through static Java methods. Dialogs go to the running
 * activity's class, links and texts go through JAVABridge, and an analytics event has its
 * parameters copied into a Java HashMap first. The images are chosen from the screen's size class
 * together with what the assets hold.
 */
#include "core/platform/PlatformInterop.h"

#include "core/platform/JAVABridge.h"
#include "engine/base/Immortal.h"
#include "engine/host/Jni.h"
#include "engine/io/Files.h"

namespace ZanuApp::Common {
namespace {

namespace Jni = Engine::Jni;

constexpr const char* kHashMapClass = "java/util/HashMap";
constexpr const char* kCountryCode = "getCountryCode";
constexpr const char* kTextResult = "()Ljava/lang/String;";

void callActivity(const char* method) {
    Jni::callStatic(JAVABridge::getActivityClassName(), method, "()V");
}

/// Null without a Java VM, or when Java fails.
Jni::Local<jobject> toHashMap(const PlatformInteropBase::EventParameters& entries) {
    const auto type = Jni::findClass(kHashMapClass);
    if (!type) {
        return Jni::Local<jobject>();
    }
    JNIEnv* env = Jni::env();
    // JNI allows hardly any call while an exception is pending, so each step is skipped when the
    // one before it failed. One check after the three then covers them all.
    jmethodID constructor = env->GetMethodID(type.get(), "<init>", "()V");
    jmethodID put =
        constructor ? env->GetMethodID(type.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;")
                    : nullptr;
    Jni::Local<jobject> map(put ? env->NewObject(type.get(), constructor) : nullptr);
    if (Jni::clearException(kHashMapClass)) {
        return Jni::Local<jobject>();
    }
    // HashMap.put returns the value it replaced as a local reference, which is held for one round
    // only. A put that throws loses just its own entry, as the exception is cleared before the
    // next round.
    for (const auto& [key, value] : entries) {
        const Jni::Local<jobject> previous(
            env->CallObjectMethod(map.get(), put, Jni::toJava(key).get(), Jni::toJava(value).get()));
        Jni::clearException(kHashMapClass);
    }
    return map;
}

}  // namespace

PlatformInterop* PlatformInterop::getInstance() {
    static Engine::Immortal<PlatformInterop> interop;
    return interop.get();
}

const ResourceInfo* PlatformInterop::getResourceInfo() {
    // Medium needs a small or normal screen and the ipad images. Otherwise large wins if the
    // ipadhd images are there, and medium is the last resort. A "small" screen with only ipadhd
    // images thus gets large, and so does an empty size name.
    const std::string sizeName = JAVABridge::getSizeName();
    const bool suitsMedium = (sizeName == "small" || sizeName == "normal") && Engine::Files::exists(ipadSplash);
    return !suitsMedium && Engine::Files::exists(ipadhdSplash) ? &kLargeResources : &kMediumResources;
}

// A name that is neither of the two dialogs calls nothing and still gets true.
bool PlatformInterop::ShowDialog(const std::string& name) {
    if (name == kRateUsDialog) {
        callActivity("rateMe");
    } else if (name == kSocialMediaDialog) {
        callActivity("shareOnSocialMedia");
    }
    return true;
}

bool PlatformInterop::rateAppOnStore() {
    callActivity("rateMe");
    return true;
}

bool PlatformInterop::openUrl(const std::string& url) {
    JAVABridge::openUrl(url);
    return false;
}

bool PlatformInterop::openStoreUrl(const std::string& url) {
    JAVABridge::openUrl(url);
    return false;
}

std::string PlatformInterop::createGuid() {
    return JAVABridge::getText(JAVABridge::kUtilitiesClass, "guid");
}

std::string PlatformInterop::getMarket() {
    // The ad list reads the base's answer as "any market", so a helper that can't be asked hides no ad.
    const auto type = Jni::findClass(JAVABridge::kDeviceInfoClass);
    if (!Jni::hasStaticMethod(type.get(), kCountryCode, kTextResult)) {
        return PlatformInteropBase::getMarket();
    }
    return Jni::callStatic<std::string>(type.get(), kCountryCode, kTextResult);
}

void PlatformInterop::logFirebaseEvent(const std::string& name, const EventParameters* parameters) {
    // Null parameters log the event with an empty map. If no map could be made, the event is
    // dropped.
    if (const auto map = toHashMap(parameters ? *parameters : EventParameters())) {
        Jni::callStatic(JAVABridge::kUtilitiesClass, "logEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V",
                        {name, map.get()});
    }
}

std::string PlatformInterop::getCampaignUri() {
    return JAVABridge::getText(JAVABridge::getActivityClassName(), "getCampaignUri");
}

}  // namespace ZanuApp::Common
