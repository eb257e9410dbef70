#pragma once

#include <string>

#include "engine/host/Jni.h"

/// The Java ad network that does as it is told, for tests of a page's ads. The Java VM must be running.
namespace ScriptedAds {

inline constexpr const char* kNetwork = "ScriptedAdNetwork";

inline void install() {
    Engine::Jni::callStatic(kNetwork, "install", "()V");
}

/// What it was asked to do since the last call, in order.
inline std::string takeCalls() {
    return Engine::Jni::callStatic<std::string>(kNetwork, "takeCalls", "()Ljava/lang/String;");
}

}  // namespace ScriptedAds
