#pragma once

#include <limits>

namespace ZanuApp::Common {

/// Above everything on a page. Dialogs and layers share it, so the newest lies on top.
inline constexpr int kTopZOrder = std::numeric_limits<int>::max();

}  // namespace ZanuApp::Common
