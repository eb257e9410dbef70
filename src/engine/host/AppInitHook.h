#pragma once

#include <jni.h>

/// The app-init hook, which the app defines. The engine calls it once, before it makes its window, and by its end the
/// app has constructed its `Application`. Without a Java VM `env` is null.
extern "C" JNIEXPORT void engineAppInit(JNIEnv* env);
