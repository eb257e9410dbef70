/*
 * Keeps texts under canonical keys in a packet that is saved whole, as one item of the key-value
 * storage. For the settings the packet's data map holds the texts themselves; for the two caches
 * it is only an index, and the text lies in an item or a file found from the listed key. A write
 * stores the text first, then its validity, then the packet. Reading goes through the index, so a
 * text that is not listed counts as absent. Objects live beside all this in memory and are looked
 * up before the text.
 */
#include "core/storage/DataStore.h"

#include <array>

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/storage/KVStore.h"
#include "core/util/CityHash.h"
#include "core/util/FileUtils.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace ZanuApp::Storage {
namespace {

namespace FileUtils = Common::FileUtils;
namespace Utilities = Common::Utilities;

constexpr std::uint64_t kMillisecondsPerMinute = 60'000;

/// In the order of `DataStoreType`.
constexpr std::array kTypeTexts{"DataStoreType_InMemory",      "DataStoreType_ResponseCache",
                                "DataStoreType_LocalSettings", "DataStoreType_UserSettings",
                                "DataStoreType_CloudSettings", "DataStoreType_FileCache"};

bool isStorageDisabled() {
    return Services::AppManager::configuration().disablePersistentStorage();
}

// Whole minutes only: 59'999 ms gives mark 0 and 60'000 ms gives mark 1.
std::uint64_t minuteMarkOf(std::int64_t ticks) {
    return static_cast<std::uint64_t>(ticks) / kMillisecondsPerMinute;
}

}  // namespace

DataStore::DataStore(const std::string& name, DataStoreType type, const std::string& version, bool purge) {
    Initialize(name, type, version, purge);
}

bool DataStore::Initialize(const std::string& name, DataStoreType type, const std::string& version, bool purge) {
    type_ = type;
    version_ = version;
    // Must be set, like the type, before the purge and the pull, which both depend on it. The user
    // settings get "DataStoreType_UserSettings_UserSettings_v1". It also begins each canonical
    // key, so a change to any part of it leaves the saved entries out of reach.
    storageKey_ = GetDataStoreTypeString(type) + "_" + name + "_" + version;
    // Purging comes before pulling, so that the pull finds a blank text and starts from an empty
    // packet.
    if (purge) {
        purgeStore();
    }
    if (type == DataStoreType::InMemory) {
        packet_ = emptyPacket();
    } else {
        pullFromPersistentStore(purge);
    }
    FileUtils::createDirectory(CacheDirName);
    return true;
}

// An expired entry still returns its text; it is for the caller to look at `expired` and decide.
// With storage disabled the flag is not written at all.
std::string DataStore::getKey(const std::string& key, bool* expired) const {
    if (isStorageDisabled()) {
        return {};
    }
    const std::string canonicalKey = getCanonicalKey(key);
    reportExpiry(canonicalKey, expired);
    return readValue(canonicalKey);
}

int DataStore::getIntKey(const std::string& key, int defaultValue) const {
    const std::string value = getKey(key);
    // A blanked entry reads like an absent one, so it too gives the default.
    return value.empty() ? defaultValue : Utilities::leadingInt(value);
}

bool DataStore::getBoolKey(const std::string& key, bool defaultValue) const {
    const std::string value = getKey(key);
    return value.empty() ? defaultValue : value == "true";
}

bool DataStore::setKey(const std::string& key, const std::string& value, int validityMinutes) {
    if (isStorageDisabled()) {
        // With storage disabled the value is dropped and the call still reports success, so
        // callers need no special case.
        return true;
    }
    const std::string canonicalKey = getCanonicalKey(key);
    if (!writeValue(canonicalKey, value)) {
        // The entry still holds its old text, which must not pass for fresh.
        Engine::log("DataStore::setKey: cannot save %s", canonicalKey.c_str());
        return false;
    }
    // Without a validity the earlier time stays too. An entry written for 10 minutes and then
    // rewritten without a validity still ages from the first write.
    if (validityMinutes > 0) {
        packet_.metaMap[canonicalKey] = {Utilities::getTicks(), validityMinutes};
    }
    // The whole packet is written again for each key set, so the cost grows with the number of
    // entries.
    return type_ == DataStoreType::InMemory || pushToPersistentStore();
}

std::string DataStore::readValue(const std::string& canonicalKey) const {
    const auto entry = packet_.dataMap.find(canonicalKey);
    if (entry == packet_.dataMap.end()) {
        return {};
    }
    switch (type_) {
        case DataStoreType::ResponseCache:
            return KVStore::getInstance()->get(canonicalKey);
        case DataStoreType::FileCache:
            // The index holds the canonical key and not a path. The path is worked out anew on
            // each read, so it follows the documents folder should that move between launches.
            return getFileContent(getCacheFilePath(entry->second));
        default:
            return entry->second;
    }
}

// For the caches the key is listed before the text is saved, and stays listed in memory if the
// save fails. setKey() then returns without pushing the packet.
bool DataStore::writeValue(const std::string& canonicalKey, const std::string& value) {
    switch (type_) {
        case DataStoreType::ResponseCache:
            packet_.dataMap[canonicalKey] = canonicalKey;
            return KVStore::getInstance()->add(canonicalKey, value);
        case DataStoreType::FileCache:
            packet_.dataMap[canonicalKey] = canonicalKey;
            return createCacheFile(canonicalKey, value);
        default:
            packet_.dataMap[canonicalKey] = value;
            return true;
    }
}

// A held object wins over the stored text, so a text written later with setKey() does not show
// here while the object is held. Without a deserializer only held objects can be returned.
AnyObject DataStore::getObject(const std::string& key, const Deserializer& deserializer, bool* expired) {
    const std::string canonicalKey = getCanonicalKey(key);
    reportExpiry(canonicalKey, expired);
    if (const auto held = objects_.find(canonicalKey); held != objects_.end()) {
        return held->second;
    }
    const std::string text = deserializer ? getKey(key) : std::string();
    if (text.empty()) {
        return {};
    }
    AnyObject object = deserializer(text);
    if (object) {
        objects_[canonicalKey] = object;
    } else {
        // The blank text reads as absent, so the deserializer is not run on the same bad text at
        // each call.
        setKey(key, "");
    }
    return object;
}

// The object is held even if its text can't be saved. An empty object is held as well, and hides
// the stored text from getObject(). When the serializer gives no text, the stored one stays as it
// was and the call succeeds.
bool DataStore::setObject(const std::string& key, const AnyObject& object, const Serializer& serializer) {
    objects_[getCanonicalKey(key)] = object;
    const std::string text = serializer ? serializer(object) : std::string();
    return text.empty() || setKey(key, text);
}

std::string DataStore::getCanonicalKey(const std::string& key) const {
    return storageKey_ + "_" + key;
}

std::string DataStore::getCacheFolder() {
    return FileUtils::getDocumentPath(CacheDirName);
}

// The hash tells apart keys that end in the same file name. Reading, writing and purging all rely
// on getting the same path for the same key, so a new naming scheme would strand the files already
// written.
std::string DataStore::getCacheFilePath(const std::string& canonicalKey) {
    const std::string name = FileUtils::getFileName(canonicalKey);
    return getCacheFolder() + "/" + getHashIdForUrl(canonicalKey) + (name.empty() ? "" : "_" + name);
}

std::string DataStore::getFileContent(const std::string& path) {
    return Engine::Files::read(path).value_or("");
}

bool DataStore::createCacheFile(const std::string& canonicalKey, const std::string& text) {
    const std::string path = getCacheFilePath(canonicalKey);
    if (!FileUtils::createFile(text.data(), text.size(), path)) {
        return false;
    }
    Engine::log("%s:cache file created: %s", "DataStore::createCacheFile", path.c_str());
    return true;
}

std::string DataStore::getHashIdForUrl(const std::string& url) {
    return Common::hashText(url);
}

// These texts are part of the storage keys, so rewording one would lose sight of what is saved
// under it. A type beyond the table gives an empty text.
std::string DataStore::GetDataStoreTypeString(DataStoreType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeTexts.size() ? kTypeTexts[index] : "";
}

// An entry written at 59'999 ms with a validity of 1 has age 1 at 60'000 ms and is still fresh; at
// 120'000 ms its age is 2 and it has expired. An entry thus lasts for more than its validity, by
// up to one minute.
bool DataStore::isEntryExpired(const DataPacketMeta& meta) {
    // Unsigned on purpose: a time in the future wraps to a huge age, and a negative validity to a huge limit.
    const std::uint64_t age = minuteMarkOf(Utilities::getTicks()) - minuteMarkOf(meta.c_time);
    return age > static_cast<std::uint64_t>(meta.c_validity);
}

// Callers should set the flag beforehand, since it stays untouched for an entry without a
// validity.
void DataStore::reportExpiry(const std::string& canonicalKey, bool* expired) const {
    if (const auto meta = packet_.metaMap.find(canonicalKey); expired != nullptr && meta != packet_.metaMap.end()) {
        *expired = isEntryExpired(meta->second);
    }
}

const DataStorePacket& DataStore::pullFromPersistentStore(bool /*purged*/) {
    packet_ = deserialize(KVStore::getInstance()->get(storageKey_));
    return packet_;
}

bool DataStore::pushToPersistentStore() const {
    const bool saved = KVStore::getInstance()->add(storageKey_, serialize(packet_));
    if (!saved) {
        Engine::log("DataStore::pushToPersistentStore: cannot save %s", storageKey_.c_str());
    }
    return saved;
}

// Works from the saved text, because Initialize() calls it before any packet is pulled. The packet
// in memory is not changed.
bool DataStore::purgeStore() {
    KVStore& storage = *KVStore::getInstance();
    const std::string text = storage.get(storageKey_);
    if (text.empty()) {
        return true;
    }
    // The settings need no step of their own here, as their texts go with the packet.
    for (const auto& [key, listed] : deserialize(text).dataMap) {
        if (type_ == DataStoreType::ResponseCache) {
            storage.add(listed, "");
        } else if (type_ == DataStoreType::FileCache) {
            Engine::Files::remove(getCacheFilePath(listed));
        }
    }
    // The list is blanked last: if the loop is cut short, it is still there to tell the next purge
    // what to remove.
    return storage.add(storageKey_, "");
}

DataStorePacket DataStore::migrateAndGetDeprecatedSettings() const {
    return emptyPacket();
}

DataStorePacket DataStore::emptyPacket() const {
    return {storageKey_, version_};
}

}  // namespace ZanuApp::Storage
