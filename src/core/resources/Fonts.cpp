/*
 * Picks a font in two steps: the operating system decides the usual font of a role, then the
 * device's language may replace it with a family that has its script. Nothing is cached, so each
 * call asks the device again.
 */
#include "core/resources/Fonts.h"

#include <array>

#include "core/AppManager.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/util/Text.h"
#include "engine/host/Language.h"

namespace ZanuApp::Common::Fonts {
namespace {

using Engine::Language;

struct LanguageFont {
    Language language;
    const char* family;
};

/// The languages whose scripts the usual fonts lack.
constexpr std::array kLanguageFonts{
    LanguageFont{Language::Japanese, "Yu Gothic"},
    LanguageFont{Language::Korean, "Microsoft NeoGothic"},
    LanguageFont{Language::Chinese, "DengXian"},
};

constexpr const char* kTitleFile = "fonts/showg.ttf";

// The cast relies on the device's language codes having the same numbers as the engine's Language
// values.
Language deviceLanguage() {
    return static_cast<Language>(Services::AppManager::device().getLangCode());
}

bool isAndroid() {
    return Services::AppManager::device().getOsName() == "Android";
}

std::string languageFontOr(const std::string& usual) {
    const Language current = deviceLanguage();
    for (const auto& [language, family] : kLanguageFonts) {
        if (language == current) {
            return family;
        }
    }
    return usual;
}

}  // namespace

std::string getENTextFont() {
    return isAndroid() ? "Droid Sans" : "fonts/segoeui.ttf";
}

std::string getENTextBoldFont() {
    return isAndroid() ? "Droid Serif" : "fonts/segoeuib.ttf";
}

std::string getENTitleFont() {
    return isAndroid() ? "Droid Sans Mono" : kTitleFile;
}

std::string text() {
    return languageFontOr(getENTextFont());
}

std::string textBold() {
    return languageFontOr(getENTextBoldFont());
}

std::string title() {
    // English takes the title file on Android too, ahead of the system font that getENTitleFont
    // names there. On Android, French gets "Droid Sans Mono" and Japanese "Yu Gothic".
    return deviceLanguage() == Language::English ? kTitleFile : languageFontOr(getENTitleFont());
}

// The swap takes effect only where text() chose the asset file: "fonts/segoeui.ttf" becomes
// "fonts/segoesc_0.ttf". System families such as "Droid Sans" or "DengXian" don't contain that
// file name. textBoldScript works the same way on the bold file.
std::string textScript() {
    return Utilities::replaceFirst(text(), "segoeui.ttf", "segoesc_0.ttf");
}

std::string textBoldScript() {
    return Utilities::replaceFirst(textBold(), "segoeuib.ttf", "segoescb_0.ttf");
}

std::string getQuizTitleFont() {
    return getENTextFont();
}

std::string getQuizTextFont() {
    return getENTextFont();
}

std::string getQuizTextBoldFont() {
    return getENTextBoldFont();
}

}  // namespace ZanuApp::Common::Fonts
