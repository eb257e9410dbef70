/*
 * Turns one JSON item into a typed record by looking its "type" up in a table of reader functions.
 * The readers share `readTexts`, which copies strings from the item's "data" by a list of keys and
 * member pointers; some then add what is not plain text or lies elsewhere in the item. The chart
 * readers go through `readChartPart`, which also fixes the background. The record ends up in a
 * `Schema::Item` under the matched template name, and an unmatched type gives null.
 */
#include "framework/models/ItemReader.h"

#include <array>

#include "framework/schema/TemplateNames.h"

namespace ZanuApp::Controls {
namespace {

using Json = Services::CSJsonDictionary;
using Tile = Schema::TileTemplateSchema;
namespace Names = Schema::TemplateNames;

// Goes on the wide header and the chart tiles. None of their key lists reads "backgroundColor", so
// a file cannot change it.
constexpr const char* kChartBackground = "F2F2F2";

// Pairs a JSON key with the string field it fills. A pointer to a field that `Tile` declares
// converts to one of a derived record, so inherited and own fields can stand in the same list.
template <class Record>
struct TextKey {
    const char* name;
    std::string Record::*field;
};

/// A record with the texts that the keys name in the item's "data".
template <class Record>
std::shared_ptr<Record> readTexts(const Json& item, std::initializer_list<TextKey<Record>> keys) {
    auto record = std::make_shared<Record>();
    record->type = item.getItemStringValue("type");
    const Json data = item.getSubDictionary("data");
    for (const auto& [name, field] : keys) {
        (*record).*field = data.getItemStringValue(name);
    }
    return record;
}

// Returns a base pointer, but the record keeps its own kind, which `IUIComponentData::record`
// finds again by a dynamic cast.
template <class Record>
std::shared_ptr<Tile> readChartPart(const Json& item, std::initializer_list<TextKey<Record>> keys) {
    auto record = readTexts<Record>(item, keys);
    record->backgroundColor = kChartBackground;
    return record;
}

std::shared_ptr<Tile> readModuleTile(const Json& item) {
    using Record = Schema::HomePageModuletileSchema;
    return readTexts<Record>(item, {{"image", &Record::image},
                                    {"title", &Record::title},
                                    {"playimage", &Record::playimage},
                                    {"playtarget", &Record::playtarget},
                                    {"rateusimage", &Record::rateusimage},
                                    {"rateustarget", &Record::rateustarget},
                                    {"rewardimage", &Record::rewardimage},
                                    {"rewardtarget", &Record::rewardtarget}});
}

std::shared_ptr<Tile> readLargeImageTile(const Json& item) {
    using Record = Schema::LargeImgTileTemplateSchema;
    return readTexts<Record>(item, {{"image", &Record::image},
                                    {"title", &Record::title},
                                    {"clicktarget", &Record::clicktarget},
                                    {"backgroundColor", &Record::backgroundColor}});
}

std::shared_ptr<Tile> readSmallTile(const Json& item) {
    using Record = Schema::SmallTileTemplateV2Schema;
    const auto tile = readTexts<Record>(item, {{"image", &Record::tileImage},
                                               {"title", &Record::title},
                                               {"clicktarget", &Record::clicktarget},
                                               {"backgroundColor", &Record::backgroundColor},
                                               {"titleImg", &Record::titleImg}});
    // `readTexts` has put the template name in `type`. The exchange moves it to `tileType` and
    // puts the item's name in its place: type "smallTileTemplateV2" with name "abc" ends as
    // `tileType` "smallTileTemplateV2" and `type` "abc".
    tile->tileType = std::exchange(tile->type, item.getItemStringValue("name"));
    // A title in "data" wins; the one on the item itself serves only when that is empty.
    if (tile->title.empty()) {
        tile->title = item.getItemStringValue("title");
    }
    const Json data = item.getSubDictionary("data");
    tile->locked = data.getItemBoolvalue("locked", false);
    tile->rateuslocked = data.getItemBoolvalue("rateuslocked", false);
    return tile;
}

std::shared_ptr<Tile> readWideHeader(const Json& item) {
    return readChartPart<Tile>(item, {{"title", &Tile::title}});
}

std::shared_ptr<Tile> readGenericChartTile(const Json& item) {
    return readChartPart<Tile>(item,
                               {{"image", &Tile::image}, {"text", &Tile::title}, {"clicktarget", &Tile::clicktarget}});
}

std::shared_ptr<Tile> readAlphabetChartTile(const Json& item) {
    return readChartPart<Tile>(item, {{"image", &Tile::image}, {"clicktarget", &Tile::clicktarget}});
}

// The number stays text here, while `readNumberCard` reads it as an integer. The file's "color"
// goes to a field of its own and leaves the fixed background alone.
std::shared_ptr<Tile> readNumberChartTile(const Json& item) {
    using Record = Schema::NumberChartTemplateSchema;
    return readChartPart<Record>(item, {{"clicktarget", &Record::clicktarget},
                                        {"number", &Record::number},
                                        {"alpha", &Record::alpha},
                                        {"color", &Record::color}});
}

std::shared_ptr<Tile> readAdTile(const Json& item) {
    using Record = Schema::AdTile300x250TemplateSchema;
    return readTexts<Record>(item, {{"name", &Record::name}});
}

std::shared_ptr<Tile> readNumberCard(const Json& item) {
    // The empty key list leaves only `type` filled, since the rest of the card is not plain text.
    const auto card = readTexts<Schema::NumbersBigObjectTemplateSchema>(item, {});
    const Json data = item.getSubDictionary("data");
    card->number = data.getItemIntValue("number", 0);
    for (const Json& element : data.getArrayItems("subItems")) {
        // The reference holds only until the next `emplace_back`, which may move the elements, so
        // each pass takes a fresh one.
        auto& subItem = card->subItems.emplace_back();
        subItem.image = element.getItemStringValue("image");
        subItem.clicktarget = element.getItemStringValue("clicktarget");
        subItem.posX = element.getItemIntValue("posX", 0);
        subItem.posY = element.getItemIntValue("posY", 0);
    }
    return card;
}

std::shared_ptr<Tile> readAlphabetCard(const Json& item) {
    using Record = Schema::AlphabetBigObjectTemplateSchema;
    return readTexts<Record>(item, {{"image", &Record::image},
                                    {"imageAudio", &Record::imageAudio},
                                    {"word", &Record::word},
                                    {"wordAudio", &Record::wordAudio},
                                    {"letter", &Record::letter},
                                    {"letterAudio", &Record::letterAudio},
                                    {"clicktarget", &Record::clicktarget}});
}

struct TemplateReader {
    std::string_view name;
    std::shared_ptr<Tile> (*read)(const Json& item);
};

// A template that files may name needs a row here, or `readItem` gives null for its items. Several
// names may share a reader, and the name kept on the item still tells them apart.
constexpr std::array kReaders{
    TemplateReader{Names::kModuleTile, readModuleTile},
    TemplateReader{Names::kLargeImageTile, readLargeImageTile},
    TemplateReader{Names::kModuleTileV2, readLargeImageTile},
    TemplateReader{Names::kMoreTile, readLargeImageTile},
    TemplateReader{Names::kSmallTile, readSmallTile},
    TemplateReader{Names::kPromoTile, readSmallTile},
    TemplateReader{Names::kWideHeader, readWideHeader},
    TemplateReader{Names::kGenericChartTile, readGenericChartTile},
    TemplateReader{Names::kAlphabetChartTile, readAlphabetChartTile},
    TemplateReader{Names::kNumberChartTile, readNumberChartTile},
    TemplateReader{Names::kAdTile, readAdTile},
    TemplateReader{Names::kNumberCard, readNumberCard},
    TemplateReader{Names::kAlphabetCard, readAlphabetCard},
};

}  // namespace

Schema::Item readItem(const Json& item) {
    const std::string type = item.getItemStringValue("type");
    for (const auto& [name, read] : kReaders) {
        // The match is exact, case included, so an empty or misspelt type falls through to null.
        if (name == type) {
            return Schema::makeItem(name, read(item));
        }
    }
    return nullptr;
}

}  // namespace ZanuApp::Controls
