/*
 * Holds one store per type, made when first asked for, together with a record of the app and store
 * versions each was opened under. Opening a store compares its record with the present versions,
 * which decides whether the store is purged as it is built. The new records are saved only after
 * that. The versions come from the app's configuration, which must therefore be available before a
 * store is opened.
 */
#include "core/storage/DataStoreManager.h"

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/storage/KVStore.h"
#include "engine/base/Immortal.h"

namespace ZanuApp::Storage {
DataStoreManager* DataStoreManager::getInstance() {
    static Engine::Immortal<DataStoreManager> manager;
    return manager.get();
}

DataStoreManager::DataStoreManager() {
    pullMetaInfoFromStore();
}

bool DataStoreManager::Initialize() {
    // Texts of the in-memory store and all held objects are lost here; the other stores have
    // written each change through already.
    stores_.clear();
    return pullMetaInfoFromStore();
}

DataStore* DataStoreManager::getLocal() {
    return open("LocalSettings", DataStoreType::LocalSettings);
}

DataStore* DataStoreManager::getUser() {
    return open("UserSettings", DataStoreType::UserSettings);
}

DataStore* DataStoreManager::getCache() {
    return open("ResponseCache", DataStoreType::ResponseCache);
}

DataStore* DataStoreManager::getMemory() {
    return open("InMemory", DataStoreType::InMemory);
}

DataStore* DataStoreManager::getFileCache() {
    return open("FileCache", DataStoreType::FileCache);
}

DataStore* DataStoreManager::getCloud() {
    return open("CloudSettings", DataStoreType::CloudSettings);
}

DataStore* DataStoreManager::open(const char* name, DataStoreType type) {
    // The first request creates an empty slot in the map, which is filled through this reference.
    std::unique_ptr<DataStore>& store = stores_[type];
    if (!store) {
        store = createStore(name, type, DataStore::kFirstVersion);
    }
    return store.get();
}

std::unique_ptr<DataStore> DataStoreManager::createStore(const std::string& name, DataStoreType type,
                                                         const std::string& version) {
    // Taking the old record out of the map keeps it intact while setMetaInfo() writes the new one
    // under the same name. A mere reference to it would be overwritten, and the comparison would
    // find no difference.
    const DataStoreMetaWrapper::node_type recorded = metaInfo_.extract(name);
    const bool purge = shouldPurge(type, recorded ? &recorded.mapped() : nullptr, setMetaInfo(name, version));
    auto store = std::make_unique<DataStore>(name, type, version, purge);
    pushMetaInfoToStore();  // last, so that a purge cut short by a kill is done again
    return store;
}

const DataStoreMeta& DataStoreManager::setMetaInfo(const std::string& name, const std::string& version) {
    return metaInfo_[name] = {name, Services::AppManager::configuration().appVersion(), version};
}

// An app update empties the caches but not the settings: going from app 1.0 to 1.1 with store
// version v1 purges the response cache and keeps the user settings. A new store version purges
// either kind. Without a record there is no purge, even when the configuration asks for one at
// each restart.
bool DataStoreManager::shouldPurge(DataStoreType type, const DataStoreMeta* recorded, const DataStoreMeta& current) {
    if (recorded == nullptr) {
        return false;
    }
    const bool isCache = type == DataStoreType::ResponseCache || type == DataStoreType::FileCache;
    return Services::AppManager::configuration().purgeAllStatesOnRestart() ||
           (isCache && recorded->appVersion != current.appVersion) || recorded->storeVersion != current.storeVersion;
}

bool DataStoreManager::pullMetaInfoFromStore() {
    metaInfo_ = deSerializeMetaInfo(KVStore::getInstance()->get(MetaInfoKey));
    return true;
}

bool DataStoreManager::pushMetaInfoToStore() const {
    return KVStore::getInstance()->add(MetaInfoKey, serializeMetaInfo(metaInfo_));
}

}  // namespace ZanuApp::Storage
