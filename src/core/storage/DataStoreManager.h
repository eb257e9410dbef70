#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/storage/DataStore.h"

namespace ZanuApp::Storage {

/// The versions under which a store was last opened.
struct DataStoreMeta {
    std::string storeKey;
    std::string appVersion;
    std::string storeVersion;
};

/// By store name.
using DataStoreMetaWrapper = std::map<std::string, DataStoreMeta>;

/// Opens each of the app's stores on first use, and purges one that was left by another version.
class DataStoreManager {
public:
    static constexpr const char* MetaInfoKey = "DataStoreManager.MetaInfoKey";

    static DataStoreManager* getInstance();

    DataStoreManager();

    /// Closes the stores, so that each is opened anew as after a launch. Pointers to them must not be kept across it.
    bool Initialize();

    DataStore* getLocal();
    DataStore* getUser();
    DataStore* getCache();
    DataStore* getMemory();
    DataStore* getFileCache();
    DataStore* getCloud();

    std::unique_ptr<DataStore> createStore(const std::string& name, DataStoreType type, const std::string& version);
    const DataStoreMeta& setMetaInfo(const std::string& name, const std::string& version);
    /// `recorded` is null for a store that was never opened.
    static bool shouldPurge(DataStoreType type, const DataStoreMeta* recorded, const DataStoreMeta& current);

    bool pullMetaInfoFromStore();
    bool pushMetaInfoToStore() const;
    static std::string serializeMetaInfo(const DataStoreMetaWrapper& metaInfo);
    static DataStoreMetaWrapper deSerializeMetaInfo(const std::string& text);

private:
    DataStore* open(const char* name, DataStoreType type);

    std::map<DataStoreType, std::unique_ptr<DataStore>> stores_;
    DataStoreMetaWrapper metaInfo_;
};

}  // namespace ZanuApp::Storage
