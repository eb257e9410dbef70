#pragma once

namespace Engine {

/// The languages that the engine can tell apart. Apps rely on their numbers.
enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
};

/// The user's language, from the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set. English stands in for
/// any that is not listed above.
Language currentLanguage();

}  // namespace Engine
