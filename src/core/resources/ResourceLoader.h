#pragma once

#include <map>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

namespace ZanuApp::Common {

/// One unit of a string or audio table.
struct ResourceEntrySchema {
    std::string id;
    std::string source;
    std::string target;
    bool useTarget = true;
};

/// Turns string ids into texts of the device's language and sound ids into file names. English stands in for whatever
/// a language lacks. The tables are read once, on first use.
class ResourceLoader {
public:
    using Table = std::map<std::string, ResourceEntrySchema>;
    using Document = std::unique_ptr<tinyxml2::XMLDocument>;

    static ResourceLoader* getInstance();

    /// The two-letter code of the tables for one of the engine's languages; "en" where there are none.
    static std::string getLangNameFromType(int language);
    static bool isEnMarket();

    /// Reads the tables of a language code.
    bool load(const std::string& language, const std::string& ignored = "");

    /// "#" and the id for a text that no table holds.
    std::string getLocString(const std::string& id) const;
    /// A file under the audio folder; "noaudio.mp3" for a sound that no table holds.
    std::string getAudio(const std::string& id) const;

    /// Fills the first "{0}", then the first "{1}", then the first "{2}".
    static std::string format(std::string text, const std::string& a, const std::string& b = "",
                              const std::string& c = "");
    /// Resolves "format,argument,...", where a piece may be "vxres:" and a string id.
    std::string resolveResFormat(const std::string& text) const;
    /// Resolves every "{vxres:...}" in a text.
    std::string locStringContainingResTags(const std::string& text) const;

    static Document loadResPath(const std::string& path, const std::string& fallbackPath);
    static Document loadLanguageDoc(const std::string& path, const std::string& fallbackPath);
    static Document loadAudioDoc(const std::string& path, const std::string& fallbackPath);
    static Document loadDoc(const std::string& path, const std::string& fallbackPath);
    /// Adds the units under xliff > file > body > group. False when the document has no such group.
    static bool generateResourceMapFromXlf(const tinyxml2::XMLDocument& document, Table& table);

private:
    ResourceLoader();

    Table localTexts_;
    Table englishTexts_;
    Table sounds_;
};

}  // namespace ZanuApp::Common
