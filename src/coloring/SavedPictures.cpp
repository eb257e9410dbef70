/*
 * Stores coloured pictures as PNG files and remembers in the cache which ones exist. The file's
 * path serves as the cache key, so saving and checking must both get it from `pathOf`. Checking
 * trusts the mark and turns to the disk only when there is none.
 */
#include "coloring/SavedPictures.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/storage/DataStore.h"
#include "core/util/FileUtils.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace ZanuApp::Common::SavedPictures {
namespace {

using Services::AppManager;

constexpr const char* kFolderName = "colored_images";
constexpr const char* kMarked = "true";

std::string folder() {
    return FileUtils::getDocumentPath(kFolderName);
}

}  // namespace

std::string pathOf(const std::string& imgUri) {
    // The ending keeps the name from being "..", and a zero byte would cut the ending off.
    std::string name = Utilities::getFileNameWithoutExtension(imgUri, "png") + ".png";
    // A slash would lead into another folder: a name `a/b.png` becomes `a-b.png`.
    std::ranges::replace(name, '/', '-');
    std::ranges::replace(name, '\0', '-');
    return folder() + "/" + name;
}

bool isSaved(const std::string& imgUri) {
    const std::string path = pathOf(imgUri);
    const std::string mark = AppManager::getCache()->getKey(path);
    // Any mark that is not empty settles the answer without a look at the file.
    if (mark.empty() && FileUtils::isFileExist(path)) {
        AppManager::getCache()->setKey(path, kMarked);
        return true;
    }
    return mark == kMarked;
}

bool save(const std::string& imgUri, const Engine::Image& picture) {
    if (!Engine::Files::makeDirectory(folder())) {
        Engine::log("Cannot make the folder %s", folder().c_str());
        return false;
    }
    const std::string path = pathOf(imgUri);
    if (!picture.save(path)) {
        return false;
    }
    // The cache may still hold the earlier picture under this path, which would be shown in place
    // of the new one.
    Engine::TextureCache::get().remove(path);
    if (AppManager::getCache()->getKey(path) != kMarked) {
        AppManager::getCache()->setKey(path, kMarked);
    }
    return true;
}

void removeDrafts(const std::stop_token& stop) {
    Engine::Files::removeDrafts(folder(), ".png", stop);  // as every picture's name ends
}

}  // namespace ZanuApp::Common::SavedPictures
