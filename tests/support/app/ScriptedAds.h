#pragma once

#include <string>

#include "engine/host/Jni.h"

/// The Java ad network that does as it is told, for tests of a page's ads. The Java VM must be running.
namespace ScriptedAds {

inline void install() {
    Engine::Jni::callStatic("ScriptedAdNetwork", "install", "()V");
}

/// What it was asked to do since the last call, in order.
inline std::string takeCalls() {
    return Engine::Jni::callStatic<std::string>("ScriptedAdNetwork", "takeCalls", "()Ljava/lang/String;");
}

}  // namespace ScriptedAds
