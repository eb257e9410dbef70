/*
 * Finds the user's language by cutting the locale from the environment down to its leading code
 * and looking that up in a table.
 */
#include "engine/host/Language.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

struct LanguageCode {
    std::string_view code;
    Language language;
};

// Several codes may share a language, as "nb" and "nn" do. English needs no entry, being the
// fallback.
constexpr auto kLanguageCodes = std::to_array<LanguageCode>({
    {"zh", Language::Chinese},
    {"fr", Language::French},
    {"it", Language::Italian},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"nl", Language::Dutch},
    {"ru", Language::Russian},
    {"ko", Language::Korean},
    {"ja", Language::Japanese},
    {"hu", Language::Hungarian},
    {"pt", Language::Portuguese},
    {"ar", Language::Arabic},
    {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},
    {"pl", Language::Polish},
    {"tr", Language::Turkish},
});

/// Such as "pt_BR.UTF-8", or a list such as "de:en".
std::string_view userLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "";
}

}  // namespace

Language currentLanguage() {
    const std::string_view locale = userLocale();
    // "pt_BR.UTF-8" gives "pt" and "de:en" gives "de". Without a separator the whole text is kept,
    // and "C" matches nothing and ends as English.
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@:"));
    for (const auto& [code, language] : kLanguageCodes) {
        if (code == wanted) {
            return language;
        }
    }
    return Language::English;
}

}  // namespace Engine
