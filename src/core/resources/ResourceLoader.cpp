/*
 * Loads XLIFF documents named by the configuration into maps keyed by id, then answers text and
 * sound lookups from them. The constructor takes the language from the device and load fills the
 * tables, so the device info and the configuration must be ready before getInstance is first
 * called. Texts fall back to English twice: per document while loading, and per id while looking
 * up. The tag functions build on getLocString to expand references inside longer texts.
 */
#include "core/resources/ResourceLoader.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/resources/Resources.h"
#include "core/util/Text.h"
#include "core/util/XlfUtils.h"
#include "engine/host/Language.h"

namespace ZanuApp::Common {
namespace {

using Engine::Language;
using Services::AppManager;

constexpr const char* kEnglish = "en";
constexpr std::string_view kReferencePrefix = "vxres:";
// This is the reference prefix with a brace before it. The two must change together, because a tag
// stripped of its braces has to start with the prefix to be looked up.
constexpr std::string_view kTagOpening = "{vxres:";

struct Translation {
    Language language;
    const char* code;
};

// English is absent on purpose of the lookup: getLangNameFromType answers "en" for whatever isn't
// listed here.
constexpr std::array kTranslations{
    Translation{Language::Chinese, "zh"},   Translation{Language::French, "fr"},
    Translation{Language::Italian, "it"},   Translation{Language::German, "de"},
    Translation{Language::Spanish, "es"},   Translation{Language::Russian, "ru"},
    Translation{Language::Korean, "ko"},    Translation{Language::Japanese, "ja"},
    Translation{Language::Hungarian, "hu"}, Translation{Language::Portuguese, "pt"},
    Translation{Language::Arabic, "ar"},    Translation{Language::Polish, "pl"},
    Translation{Language::Turkish, "tr"},
};

// Each path is a template that takes the language code in up to two places. If that document can't
// be parsed, its English twin is read into the same table. Later documents overwrite ids of
// earlier ones.
void readTables(const std::vector<std::string>& templates, const std::string& language, ResourceLoader::Table& table) {
    for (const std::string& path : templates) {
        const auto document = ResourceLoader::loadResPath(Utilities::format(path, language, language),
                                                          Utilities::format(path, kEnglish, kEnglish));
        ResourceLoader::generateResourceMapFromXlf(*document, table);
    }
}

}  // namespace

ResourceLoader* ResourceLoader::getInstance() {
    static ResourceLoader loader;
    return &loader;
}

ResourceLoader::ResourceLoader() {
    load(getLangNameFromType(AppManager::device().getLangCode()));
}

std::string ResourceLoader::getLangNameFromType(int language) {
    for (const Translation& translation : kTranslations) {
        if (static_cast<int>(translation.language) == language) {
            return translation.code;
        }
    }
    return kEnglish;
}

bool ResourceLoader::isEnMarket() {
    return AppManager::device().getLangCode() == static_cast<int>(Language::English);
}

bool ResourceLoader::load(const std::string& language, const std::string& /*ignored*/) {
    const ConfigurationBase* configuration = AppManager::get()->getConfigInstance();
    englishTexts_.clear();
    localTexts_.clear();
    // English is read for every language, since getLocString needs it for single ids that the
    // local table lacks. For "en" itself the local table stays empty and lookups go straight to
    // the English one.
    readTables(configuration->getLanguageUriList(), kEnglish, englishTexts_);
    if (language != kEnglish) {
        readTables(configuration->getLanguageUriList(), language, localTexts_);
    }
    readTables(configuration->getAudioUriList(), language, sounds_);
    return true;
}

std::string ResourceLoader::getLocString(const std::string& id) const {
    if (id.empty()) {
        return "";
    }
    // The order matters: the device's language must be asked before English. An id "hello" in
    // neither table comes back as "#hello", which makes the gap visible on screen.
    for (const Table* table : {&localTexts_, &englishTexts_}) {
        if (const auto found = table->find(id); found != table->end()) {
            const ResourceEntrySchema& entry = found->second;
            return entry.useTarget ? entry.target : entry.source;
        }
    }
    return "#" + id;
}

std::string ResourceLoader::getAudio(const std::string& id) const {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        return "noaudio.mp3";
    }
    const ResourceEntrySchema& entry = found->second;
    // A target is a bare name that gets its ending here, so "click" becomes "click.mp3". A source
    // is used as it stands.
    return entry.useTarget ? entry.target + ".mp3" : entry.source;
}

std::string ResourceLoader::format(std::string text, const std::string& a, const std::string& b, const std::string& c) {
    return Utilities::fillPlaceholders(std::move(text), {a, b, c});
}

std::string ResourceLoader::resolveResFormat(const std::string& text) const {
    // The split comes before the lookups, so commas inside a looked-up text do no harm, while a
    // comma in a literal piece starts a new argument. With "Hello {0}" stored under greet,
    // "vxres:greet,Ann" gives "Hello Ann".
    std::vector<std::string> pieces = Utilities::convertStringToListString(text, ",");
    for (std::string& piece : pieces) {
        if (Utilities::contains(piece, kReferencePrefix)) {
            piece = getLocString(Utilities::replaceFirst(piece, kReferencePrefix, ""));
        }
    }
    // The check for no pieces must come first, as front() and begin() + 1 need at least one. A
    // format without arguments is filled from an empty list.
    return pieces.empty() ? "" : Utilities::fillPlaceholders(pieces.front(), {pieces.begin() + 1, pieces.end()});
}

// The search runs over the original text while the replacing is done in result, so the positions
// stay valid when lengths change, and tags inside an inserted text aren't searched for. A tag that
// occurs twice is found twice, each round replacing the first one left.
std::string ResourceLoader::locStringContainingResTags(const std::string& text) const {
    std::string result = text;
    std::size_t open = text.find(kTagOpening);
    std::size_t close = text.find('}', open);
    // With no further tag, open is npos, the search for the brace gives npos too, and the loop
    // ends. An opening without a closing brace therefore stays in the text.
    while (close != std::string::npos) {
        const std::string tag = text.substr(open, close + 1 - open);
        // Dropping the first and last character removes the braces: "{vxres:a}" has 9 characters,
        // and the 7 from index 1 are "vxres:a".
        result = Utilities::replaceFirst(std::move(result), tag, resolveResFormat(tag.substr(1, tag.size() - 2)));
        open = text.find(kTagOpening, close);
        close = text.find('}', open);
    }
    return result;
}

ResourceLoader::Document ResourceLoader::loadResPath(const std::string& path, const std::string& fallbackPath) {
    return Utilities::loadResPath(path, fallbackPath);
}

ResourceLoader::Document ResourceLoader::loadLanguageDoc(const std::string& path, const std::string& fallbackPath) {
    return loadResPath(path, fallbackPath);
}

ResourceLoader::Document ResourceLoader::loadAudioDoc(const std::string& path, const std::string& fallbackPath) {
    return loadResPath(path, fallbackPath);
}

ResourceLoader::Document ResourceLoader::loadDoc(const std::string& path, const std::string& fallbackPath) {
    return loadResPath(path, fallbackPath);
}

bool ResourceLoader::generateResourceMapFromXlf(const tinyxml2::XMLDocument& document, Table& table) {
    // The handles pass a missing element on as null, so one check of group covers every level of
    // the path. Only the first element of each name is followed.
    const auto file = tinyxml2::XMLConstHandle(document).FirstChildElement("xliff").FirstChildElement("file");
    const tinyxml2::XMLElement* group = file.FirstChildElement("body").FirstChildElement("group").ToElement();
    // A document that failed to parse, along with its fallback, ends here and leaves the table as
    // it was.
    if (document.Error() || !group) {
        return false;
    }
    for (const tinyxml2::XMLElement* unit : XlfUtils::childrenNamed(*group, "trans-unit")) {
        const std::string id = unit->Attribute("id") ? unit->Attribute("id") : "";
        // A repeated id replaces the earlier entry, and a unit without an id is filed under the
        // empty key. useTarget isn't set here and keeps its default of true, so lookups answer
        // with the target.
        table[id] = {.id = id,
                     .source = XlfUtils::getXlfNodeStringValue(unit, "source", ""),
                     .target = XlfUtils::getXlfNodeStringValue(unit, "target", "")};
    }
    return true;
}

}  // namespace ZanuApp::Common
