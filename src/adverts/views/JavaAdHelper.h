#pragma once

#include <initializer_list>

#include "engine/host/Jni.h"

/// One of the Java part's ad helper classes, known from the moment that it registers itself.
class JavaAdHelper {
public:
    static JavaAdHelper admobBanner;
    static JavaAdHelper admobNativeBanner;
    static JavaAdHelper admobFullScreen;
    static JavaAdHelper kidozFullScreen;

    /// Replaces an earlier registration. Java does this before the first view of the kind exists, so it takes no lock.
    void attach(JNIEnv* env, jobject helper, jobject activity);

    /// Calls a static method. Before registration, or when the class lacks the method, it silently does nothing.
    template <Engine::Jni::Result R = void>
    R call(const char* method, const char* signature,
           std::initializer_list<Engine::Jni::Argument> arguments = {}) const {
        return Engine::Jni::hasStaticMethod(class_, method, signature)
                   ? Engine::Jni::callStatic<R>(class_, method, signature, arguments)
                   : R();
    }

private:
    // Global references.
    jclass class_ = nullptr;
    jobject activity_ = nullptr;
};
