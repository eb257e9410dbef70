#pragma once

/// The factory's names for the pages that every app has.
namespace ZanuApp::Common::PageName {

inline constexpr const char* HomePage = "HomePage";
inline constexpr const char* SplashScreen = "SplashScreen";

}  // namespace ZanuApp::Common::PageName
