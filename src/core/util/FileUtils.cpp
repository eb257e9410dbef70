/*
 * Builds paths, checks ids and hands file work to the engine or the standard library. Failed
 * writes and folders come back as false.
 */
#include "core/util/FileUtils.h"

#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace ZanuApp::Common::FileUtils {

std::string getResourcePath(const std::string& fileName) {
    return Engine::Files::resolve(fileName);
}

std::string getDocumentPath(const std::string& relativeName) {
    // No separator is added, so the directory's text has to end with one.
    return Engine::Files::writableDirectory() + relativeName;
}

bool createDirectory(const std::string& folderName) {
    std::error_code error;
    // The error code keeps a failure from throwing. Only the last folder of the name is made, so
    // its parent must exist.
    return std::filesystem::create_directory(getDocumentPath(folderName), error);
}

bool isFileExist(const std::string& path) {
    return Engine::Files::exists(path);
}

bool createFile(const void* bytes, std::size_t length, const std::string& path) {
    return Engine::Files::write(path, {static_cast<const char*>(bytes), length});
}

bool createFile(const char* text, const std::string& path) {
    return createFile(text, std::strlen(text), path);
}

bool isPlainId(const std::string& id) {
    // The length of 2 is needed, as the literal would otherwise end at its zero byte. Two dots are
    // refused anywhere, so "a..b" fails too.
    if (id.find_first_of(std::string_view("/\0", 2)) == std::string::npos && id.find("..") == std::string::npos) {
        return true;
    }
    Engine::log("Refused the id \"%s\": it would name a file in another folder", id.c_str());
    return false;
}

std::string getFileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

}  // namespace ZanuApp::Common::FileUtils
