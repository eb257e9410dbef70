/*
 * Holds the four helpers and records the Java class and activity when one registers.
 */
#include "adverts/views/JavaAdHelper.h"

constinit JavaAdHelper JavaAdHelper::admobBanner;
constinit JavaAdHelper JavaAdHelper::admobNativeBanner;
constinit JavaAdHelper JavaAdHelper::admobFullScreen;
constinit JavaAdHelper JavaAdHelper::kidozFullScreen;

void JavaAdHelper::attach(JNIEnv* env, jobject helper, jobject activity) {
    env->DeleteGlobalRef(class_);
    env->DeleteGlobalRef(activity_);
    // Local references end with the native call, so global ones are kept.
    class_ = static_cast<jclass>(env->NewGlobalRef(Engine::Jni::Local(env->GetObjectClass(helper)).get()));
    activity_ = env->NewGlobalRef(activity);
}
