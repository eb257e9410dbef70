#pragma once

namespace ZanuApp::Common::PageName {

inline constexpr const char* HomePage = "HomePage";
inline constexpr const char* SplashScreen = "SplashScreen";

}  // namespace ZanuApp::Common::PageName
