/*
 * Names shared image files by constants, so that a moved file is changed in one place. They are
 * inline, so all sources that include them share one definition, and nothing here loads or checks
 * the paths.
 */
#pragma once

/// The images that the toolkit and the pages share.
namespace ZanuApp::Common::AssetStore {

inline constexpr const char* Image_Splash_Screen = "app/common/splash_screen.png";
inline constexpr const char* Image_Common_RateUs = "common/chrome/bulb_button.png";
inline constexpr const char* Image_Common_Sticker_Button = "common/chrome/buttons/sticker_button_1.png";
inline constexpr const char* Image_Common_Parents_Button = "common/buttons/settings.png";
inline constexpr const char* Image_Common_Quit_Button = "common/chrome/buttons/cancel_button.png";
inline constexpr const char* Image_Common_VX_Logo_Button = "app/ui/logo.png";
// Music takes the volume images and sound the voice images, each as a pair for on and off.
inline constexpr const char* Image_Common_normalMusicButton = "common/chrome/buttons/volume_button_1.png";
inline constexpr const char* Image_Common_DisabledMusicButton = "common/chrome/buttons/volume_off_button_1.png";
inline constexpr const char* Image_Common_normalSoundButton = "common/chrome/buttons/voice_on_button.png";
inline constexpr const char* Image_Common_DisabledSoundButton = "common/chrome/buttons/voice_off_button.png";

}  // namespace ZanuApp::Common::AssetStore
