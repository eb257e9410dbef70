/*
 * Turns a file or family name into a shared `Font`, and finds a face for a character that the main
 * one lacks. A family name tries an asset first and then asks Fontconfig for the nearest match.
 * Fallback faces come from two sorted lists, one regular and one bold, that are kept once made;
 * their files are opened only when a character calls for them.
 */
#include "engine/text/Font.h"

#include <array>
#include <map>
#include <memory>
#include <span>

#include <fontconfig/fontconfig.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/text/Face.h"

namespace Engine {
namespace {

/// These come before the system's own choice, so that the scripts look alike on every machine. Chinese, Japanese and
/// Korean are left to the system, which picks the letter forms of the user's language.
constexpr std::array kPreferredFamilies{"Noto Sans", "Noto Sans Arabic"};
constexpr const char* kGenericFamily = "sans-serif";
constexpr const char* kLastResortFamily = "Noto Sans CJK JP";

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Order and binding both count: in Fontconfig's matching a strong family outranks the language and
// a weak one ranks below it. So the family asked for and the preferred ones come first, then the
// language, then the generic family.
Pattern patternFor(const std::string& family, bool bold) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    const auto add = [&](const char* name, bool outranksLanguage) {
        const FcValue value{.type = FcTypeString, .u = {.s = reinterpret_cast<const FcChar8*>(name)}};
        (outranksLanguage ? FcPatternAdd : FcPatternAddWeak)(pattern.get(), FC_FAMILY, value, FcTrue);
    };
    if (!family.empty()) {
        add(family.c_str(), true);
    }
    for (const char* preferred : kPreferredFamilies) {
        add(preferred, true);
    }
    add(kGenericFamily, false);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    // Added after the substitutions, so that it stands behind the families that the configuration
    // brings in.
    add(kLastResortFamily, false);
    return pattern;
}

const Face* openFace(const FcPattern* entry) {
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetInteger(entry, FC_INDEX, 0, &index);
    return FcPatternGetString(entry, FC_FILE, 0, &path) == FcResultMatch
               ? Face::open(reinterpret_cast<const char*>(path), index)
               : nullptr;
}

// Reads the character set stored in the pattern, so a face can be ruled out without opening its
// file.
bool covers(const FcPattern* entry, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(entry, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character) == FcTrue;
}

/// The system's faces, best first.
std::span<FcPattern*> fallbacks(bool bold) {
    static std::array<FcFontSet*, 2> byWeight{};
    FcFontSet*& set = byWeight[bold ? 1 : 0];
    if (!set) {
        FcResult result{};
        // The list is not trimmed, so faces that add no new characters stay in it. A failed sort
        // is tried again at the next call.
        set = FcFontSort(nullptr, patternFor("", bold).get(), FcFalse, nullptr, &result);
    }
    return set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
}

const Face* standInFor(const std::string& family) {
    const std::string path = Files::resolve("fonts/system/" + family + ".ttf");
    return path.empty() ? nullptr : Face::open(path);
}

const Face* nearestTo(const std::string& family) {
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, patternFor(family, false).get(), &result), FcPatternDestroy);
    return match ? openFace(match.get()) : nullptr;
}

// Keyed by face, so a file and a family that lead to the same `Face` share one `Font`. Map nodes
// stay in place, so pointers handed out hold as the map grows.
Font* fontOf(const Face* face) {
    static Immortal<std::map<const Face*, Font>> fonts;
    return face ? &fonts->try_emplace(face, *face).first->second : nullptr;
}

}  // namespace

Font* Font::fromFile(const std::string& file) {
    const std::string path = Files::resolve(file);
    Font* font = path.empty() ? nullptr : fontOf(Face::open(path));
    if (!font) {
        log("The font \"%s\" is %s", file.c_str(), path.empty() ? "missing" : "damaged");
    }
    return font;
}

Font* Font::fromSystem(const std::string& family) {
    static Immortal<std::map<std::string, Font*>> byFamily;
    Font*& font = (*byFamily)[family];
    // A null entry counts as not found yet, so a family that failed is searched for and logged
    // again at the next call.
    if (!font) {
        const Face* const standIn = standInFor(family);
        font = fontOf(standIn ? standIn : nearestTo(family));
    }
    if (!font) {
        log("The system has no font to stand for \"%s\"", family.c_str());
    }
    return font;
}

const Face& Font::faceFor(char32_t character) const {
    if (main_.has(character)) {
        return main_;
    }
    for (const FcPattern* entry : fallbacks(main_.isBold())) {
        // A face that lists the character but does not open is passed over for the next one.
        if (const Face* face = covers(entry, character) ? openFace(entry) : nullptr) {
            return *face;
        }
    }
    return main_;
}

}  // namespace Engine
