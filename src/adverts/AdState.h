#pragma once

/// The values of `GlobalEvent::AdStateChanged`, whose text is the ad id.
namespace ZanuApp::Common::AdState {

inline constexpr int kLoaded = 1;
inline constexpr int kCompleted = 0;
inline constexpr int kCancelledOrFailed = -1;

}  // namespace ZanuApp::Common::AdState
