#pragma once

/// The ids of the apps that this code serves. Compare them with `AppManager::appName()`.
namespace ZanuApp::Common::RegisteredApps {

inline constexpr const char* TintWell = "TintWell";
inline constexpr const char* FurrowMane = "FurrowMane";
inline constexpr const char* SnuggleBeast = "SnuggleBeast";
inline constexpr const char* PipkinHue = "PipkinHue";
inline constexpr const char* MeloDrift = "MeloDrift";
inline constexpr const char* GlyphWend = "GlyphWend";
inline constexpr const char* CrayonDell = "CrayonDell";

}  // namespace ZanuApp::Common::RegisteredApps
