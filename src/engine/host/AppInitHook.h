#pragma once

#include <jni.h>

/// The app-init hook, which the app defines. The engine calls it once, before it makes its window, and by its end the
/// app has constructed its `Application`. It answers false, having constructed none and changed nothing in the
/// writable directory, when it cannot keep its data there. Without a Java VM `env` is null.
extern "C" JNIEXPORT bool engineAppInit(JNIEnv* env);
