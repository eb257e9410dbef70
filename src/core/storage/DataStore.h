#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/storage/AnyObject.h"
#include "core/storage/DataStorePacket.h"

namespace ZanuApp::Storage {

enum class DataStoreType { InMemory, ResponseCache, LocalSettings, UserSettings, CloudSettings, FileCache };

/// The validity of an entry that never expires.
inline constexpr int kNoExpiry = -1;

/// A map from keys to texts, written through to the key-value storage unless it is `InMemory`. The settings keep their
/// texts in the packet; the response cache keeps each as an item of its own, and the file cache as a file. Beside the
/// texts, a store holds objects for the length of the run.
class DataStore {
public:
    using Deserializer = std::function<AnyObject(const std::string& text)>;
    using Serializer = std::function<std::string(const AnyObject& object)>;

    static constexpr const char* CacheDirName = "cached_files";
    static constexpr const char* kFirstVersion = "v1";

    DataStore(const std::string& name, DataStoreType type, const std::string& version = kFirstVersion,
              bool purge = false);

    bool Initialize(const std::string& name, DataStoreType type, const std::string& version, bool purge);

    /// Empty when absent. `expired` is written only for an entry that was given a validity.
    std::string getKey(const std::string& key, bool* expired = nullptr) const;
    int getIntKey(const std::string& key, int defaultValue) const;
    /// Any text but "true" is false.
    bool getBoolKey(const std::string& key, bool defaultValue) const;
    bool setBoolKey(const std::string& key, bool value) { return setKey(key, value ? "true" : "false"); }
    /// False when the value could not be saved. A validity below 1 leaves an earlier one in force.
    bool setKey(const std::string& key, const std::string& value, int validityMinutes = kNoExpiry);

    /// The held object, expired or not; else what `deserializer` makes of the stored text, which is held from then on.
    /// A text that it makes nothing of is blanked.
    AnyObject getObject(const std::string& key, const Deserializer& deserializer = {}, bool* expired = nullptr);
    bool setObject(const std::string& key, const AnyObject& object, const Serializer& serializer = {});

    std::string getCanonicalKey(const std::string& key) const;
    static std::string getCacheFolder();
    static std::string getCacheFilePath(const std::string& canonicalKey);
    static std::string getFileContent(const std::string& path);
    static bool createCacheFile(const std::string& canonicalKey, const std::string& text);
    static std::string getHashIdForUrl(const std::string& url);
    static std::string GetDataStoreTypeString(DataStoreType type);

    /// Counts the minute marks that the steady clock has passed. An entry from before a reboot lies in that clock's
    /// future, and has expired.
    static bool isEntryExpired(const DataPacketMeta& meta);

    const DataStorePacket& pullFromPersistentStore(bool purged);
    bool pushToPersistentStore() const;
    /// Blanks what is saved, with the items or files that it lists.
    bool purgeStore();
    static std::string serialize(const DataStorePacket& packet);
    DataStorePacket deserialize(const std::string& text) const;
    DataStorePacket migrateAndGetDeprecatedSettings() const;

    // Reserved: each gives a fixed answer and changes nothing.
    bool hasKey(const std::string& /*key*/) const { return true; }
    std::vector<std::string> getKeys() const { return {}; }
    std::string getData(const std::string& /*text*/) const { return {}; }
    std::string setData(const std::string& /*text*/) { return {}; }
    bool reset() { return true; }

private:
    DataStorePacket emptyPacket() const;
    void reportExpiry(const std::string& canonicalKey, bool* expired) const;
    std::string readValue(const std::string& canonicalKey) const;
    bool writeValue(const std::string& canonicalKey, const std::string& value);

    std::string storageKey_;
    std::string version_;
    DataStoreType type_ = DataStoreType::InMemory;
    DataStorePacket packet_;
    std::map<std::string, AnyObject> objects_;
};

}  // namespace ZanuApp::Storage
