#pragma once

/// The places where pages show ads. The ad list names its units by these.
namespace ZanuApp::Common::AdIds {

inline constexpr const char* kPianoTop = "AdId_Piano_Top";
inline constexpr const char* kParentsControlTop = "AdId_ParentsControl_Top";
inline constexpr const char* kPanelLeft = "AdId_Tintwell_Panel_Left";
inline constexpr const char* kColoringTop = "AdId_Tintwell_Top";
inline constexpr const char* kColoringInterstitial = "AdId_Tintwell_Interstitial";

}  // namespace ZanuApp::Common::AdIds
