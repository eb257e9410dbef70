#pragma once

/// The folders among the assets that may hold the sounds, by format and quality.
namespace ZanuApp::Common::AudioResourceDir {

inline constexpr const char* Low = "audio_low";
inline constexpr const char* Mid = "audio_mid";
inline constexpr const char* High = "audio_high";
inline constexpr const char* WavLow = "audiowav_low";
inline constexpr const char* WavMid = "audiowav_mid";
inline constexpr const char* WavHigh = "audiowav_high";

}  // namespace ZanuApp::Common::AudioResourceDir
