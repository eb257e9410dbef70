#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace Engine::Files {
namespace {

struct Places {
    std::mutex mutex;
    std::string assetRoot;
    std::vector<std::string> searchPaths;
    std::string writableDirectory;
};

Places& places() {
    static Immortal<Places> places;
    return *places;
}

std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

std::string asAbsoluteFolder(const std::string& path) {
    std::error_code error;
    return asFolder(std::filesystem::absolute(path, error).lexically_normal());
}

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string findUnder(const std::string& root, const std::string& name) {
    const std::string path = isAbsolute(name) ? name : root + name;
    return isAbsolute(path) && isFile(path) ? path : std::string();  // never in the working directory
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

void setAssetRoot(const std::string& directory) {
    const std::lock_guard lock(places().mutex);
    places().assetRoot = asAbsoluteFolder(directory);
}

bool setWritableDirectory(const std::string& directory) {
    if (!makeDirectory(directory) || ::access(directory.c_str(), W_OK | X_OK) != 0) {
        return false;
    }
    const std::lock_guard lock(places().mutex);
    places().writableDirectory = asAbsoluteFolder(directory);
    return true;
}

std::string writableDirectory() {
    const std::lock_guard lock(places().mutex);
    return places().writableDirectory;
}

void setSearchPaths(const std::vector<std::string>& paths) {
    const std::lock_guard lock(places().mutex);
    places().searchPaths.clear();
    for (const std::string& path : paths) {
        places().searchPaths.push_back(asFolder(path));
    }
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(places().mutex);
    return places().searchPaths;
}

std::string resolve(const std::string& name) {
    const std::lock_guard lock(places().mutex);
    if (!isAbsolute(name)) {
        for (const std::string& searchPath : places().searchPaths) {
            if (std::string path = findUnder(places().assetRoot, searchPath + name); !path.empty()) {
                return path;
            }
        }
    }
    return findUnder(places().assetRoot, name);
}

bool exists(const std::string& name) {
    return !resolve(name).empty();
}

std::optional<std::string> read(const std::string& name) {
    const std::string path = resolve(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) {
        log("Cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    log("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool makeDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

}  // namespace Engine::Files
