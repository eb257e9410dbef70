#pragma once

#include <string>

/// The font of each text role, for the device's language and operating system: either a ".ttf" file among the assets
/// or the family name of a system font.
namespace ZanuApp::Common::Fonts {

std::string text();
std::string textBold();
std::string title();
std::string textScript();
std::string textBoldScript();

// These ignore the language.
std::string getENTextFont();
std::string getENTextBoldFont();
std::string getENTitleFont();
std::string getQuizTitleFont();
std::string getQuizTextFont();
std::string getQuizTextBoldFont();

}  // namespace ZanuApp::Common::Fonts
