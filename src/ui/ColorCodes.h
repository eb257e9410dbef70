#pragma once

/// The colours of the coloring book's vocabulary that the toolkit below it needs too.
namespace ZanuApp::Controls::ColorCodes {

inline constexpr const char* BLUE = "0000FF";
inline constexpr const char* CYAN = "1BA1E2";

}  // namespace ZanuApp::Controls::ColorCodes
