/*
 * Passes items to a storage file in the documents folder, which is opened on construction. Keys
 * and values are cut at a zero byte on the way in, and a missing item reads as an empty text.
 */
#include "core/storage/KVStore.h"

#include <string_view>

#include "core/AppManager.h"
#include "core/util/FileUtils.h"
#include "core/util/Text.h"
#include "engine/base/Immortal.h"

namespace ZanuApp::Storage {
namespace {

// An app named "Abc" gets "vxabc.sqlite". The name must stay the same between launches for the
// saved items to be found.
std::string storagePath() {
    std::string appId = Services::AppManager::appName();
    Common::Utilities::tolower(appId);
    return Common::FileUtils::getDocumentPath("vx" + appId + ".sqlite");
}

// "ab\0cd" becomes "ab"; without a zero byte, find() gives npos and the whole text is kept. The
// result points into the caller's text and must not outlive it.
std::string_view upToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

KVStore* KVStore::getInstance() {
    static Engine::Immortal<KVStore> store;
    return store.get();
}

KVStore::KVStore() {
    initLocalStorage();
}

void KVStore::initLocalStorage() {
    path_ = storagePath();
    storage_.open(path_);
}

void KVStore::release() {
    storage_.close();
}

bool KVStore::add(const std::string& key, const std::string& value) {
    return storage_.set(upToZero(key), upToZero(value));
}

std::string KVStore::get(const std::string& key) {
    return storage_.get(upToZero(key)).value_or("");
}

void KVStore::remove(const std::string& key) {
    storage_.remove(upToZero(key));
}

void KVStore::clear() {
    path_ = storagePath();
}

void KVStore::clearit() {
    clear();
}

}  // namespace ZanuApp::Storage
