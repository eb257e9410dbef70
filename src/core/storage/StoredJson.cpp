// How packets and the stores' meta info are written. Installed apps hold texts of these shapes, so they must stay.

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "core/data/CSJsonDictionary.h"
#include "core/storage/DataStore.h"
#include "core/storage/DataStoreManager.h"

namespace ZanuApp::Storage {
namespace {

using Services::CSJsonDictionary;

/// Writes one indented JSON object.
class ObjectWriter {
public:
    // Opens the outer object, which finish() closes, so a writer serves for one text and finish()
    // is called once, at the end.
    ObjectWriter() { writer_.StartObject(); }

    void text(const char* name, const std::string& value) {
        writer_.Key(name);
        // Passed as a C string, so the value ends at its first zero byte, just as it does in
        // KVStore.
        writer_.String(value.c_str());
    }

    void integer(const char* name, std::int64_t value) {
        writer_.Key(name);
        writer_.Int64(value);
    }

    // `writeMembers` writes through this same ObjectWriter, and what it writes lands between the
    // braces opened and closed here.
    template <class WriteMembers>
    void object(const char* name, WriteMembers writeMembers) {
        writer_.Key(name);
        writer_.StartObject();
        writeMembers();
        writer_.EndObject();
    }

    /// An array with one object for each entry of the map.
    template <class Map, class WriteMembers>
    void entries(const char* name, const Map& map, WriteMembers writeMembers) {
        writer_.Key(name);
        writer_.StartArray();
        // A std::map is walked in key order, so equal maps give equal texts.
        for (const auto& [key, value] : map) {
            writer_.StartObject();
            writeMembers(key, value);
            writer_.EndObject();
        }
        writer_.EndArray();
    }

    std::string finish() {
        writer_.EndObject();
        return buffer_.GetString();
    }

private:
    // Must be declared before the writer, which is constructed on it and writes into it.
    rapidjson::StringBuffer buffer_;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace

// An entry k with text v becomes {"key": "k", "value": "v"} in "dataMap". In "metaMap" the value
// is itself an object, with c_time and c_validity. The member names must match those that
// deserialize() reads.
std::string DataStore::serialize(const DataStorePacket& packet) {
    ObjectWriter json;
    json.text("packetName", packet.packetName);
    json.text("version", packet.version);
    json.entries("dataMap", packet.dataMap, [&](const std::string& key, const std::string& value) {
        json.text("key", key);
        json.text("value", value);
    });
    json.entries("metaMap", packet.metaMap, [&](const std::string& key, const DataPacketMeta& meta) {
        json.text("key", key);
        json.object("value", [&] {
            json.integer("c_time", meta.c_time);
            json.integer("c_validity", meta.c_validity);
        });
    });
    return json.finish();
}

DataStorePacket DataStore::deserialize(const std::string& text) const {
    // Nothing saved yet, or a purged store: the packet then carries this store's own key and
    // version.
    if (text.empty()) {
        return emptyPacket();
    }
    CSJsonDictionary json;
    json.initWithDescription(text);
    // Here the name and version are those in the text. The two maps start empty and are filled
    // below; if a key occurs twice, the later entry wins.
    DataStorePacket packet{json.getItemStringValue("packetName"), json.getItemStringValue("version")};
    for (const CSJsonDictionary& entry : json.getArrayItems("dataMap")) {
        packet.dataMap[entry.getItemStringValue("key")] = entry.getItemStringValue("value");
    }
    for (const CSJsonDictionary& entry : json.getArrayItems("metaMap")) {
        const CSJsonDictionary meta = entry.getSubDictionary("value");
        // Missing numbers read as 0, which makes an entry written at time 0 with no minutes to
        // live: it counts as expired as soon as the clock has passed its first minute.
        packet.metaMap[entry.getItemStringValue("key")] = {
            static_cast<std::int64_t>(meta.getItemInt64Value("c_time", 0)), meta.getItemIntValue("c_validity", 0)};
    }
    return packet;
}

std::string DataStoreManager::serializeMetaInfo(const DataStoreMetaWrapper& metaInfo) {
    ObjectWriter json;
    // The map's key is left out because setMetaInfo() puts the same name into storeKey.
    json.entries("metaInfoMap", metaInfo, [&](const std::string& /*name*/, const DataStoreMeta& meta) {
        json.text("storeKey", meta.storeKey);
        json.text("appVersion", meta.appVersion);
        json.text("storeVersion", meta.storeVersion);
    });
    return json.finish();
}

DataStoreMetaWrapper DataStoreManager::deSerializeMetaInfo(const std::string& text) {
    CSJsonDictionary json;
    json.initWithDescription(text);
    DataStoreMetaWrapper metaInfo;
    for (const CSJsonDictionary& entry : json.getArrayItems("metaInfoMap")) {
        // The stored name serves twice, as the map's key and as the record's storeKey, which
        // restores the pairing that setMetaInfo() makes.
        const std::string name = entry.getItemStringValue("storeKey");
        metaInfo[name] = {name, entry.getItemStringValue("appVersion"), entry.getItemStringValue("storeVersion")};
    }
    return metaInfo;
}

}  // namespace ZanuApp::Storage
