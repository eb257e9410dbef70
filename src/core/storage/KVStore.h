#pragma once

#include <string>

#include "engine/io/KeyValueStorage.h"

namespace ZanuApp::Storage {

/// The app's one door to the key-value storage, a file named after the app. Keys and values end at a zero byte.
class KVStore {
public:
    static KVStore* getInstance();

    KVStore();

    void initLocalStorage();
    /// False when the storage could not be opened and written in the writable directory, which then has nothing of it.
    bool isOpen() const { return storage_.isOpen(); }
    void release();

    /// False when the item could not be saved.
    bool add(const std::string& key, const std::string& value);
    /// Empty when there is no such item.
    std::string get(const std::string& key);
    void remove(const std::string& key);

    /// Both work out the storage's path again, and leave its items alone.
    void clear();
    void clearit();

private:
    std::string path_;
    Engine::KeyValueStorage storage_;
};

}  // namespace ZanuApp::Storage
