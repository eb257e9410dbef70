#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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
    std::vector<std::filesystem::path> madeForWriting;  // the deepest first
    int lookingUpOnce = 0;                              // the scopes that live
    std::unordered_map<std::string, std::string> answers;
};

Places& places() {
    static Immortal<Places> places;
    return *places;
}

/// After a change to the folders, which may give a name another answer.
void forgetAnswers() {
    const std::lock_guard lock(places().mutex);
    places().answers.clear();
}

std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

std::string asAbsoluteFolder(const std::string& path) {
    std::error_code error;
    return asFolder(std::filesystem::absolute(path, error).lexically_normal());
}

/// The folders that making this one would make, the deepest first.
std::vector<std::filesystem::path> missingFolders(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path at = fs::absolute(folder, error).lexically_normal();
    if (!at.has_filename()) {
        at = at.parent_path();  // from a trailing slash
    }
    std::vector<fs::path> missing;
    for (; at.has_relative_path() && !fs::exists(fs::symlink_status(at, error)); at = at.parent_path()) {
        missing.push_back(at);
    }
    return missing;
}

void removeEmptyFolders(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
            continue;  // never made, as when its name is too long, though its parents were
        }
        if (::rmdir(folder.c_str()) != 0) {
            return;  // something has come into it, so its parents stay too
        }
    }
}

/// At most `count` bytes from the start of the file at `path`, or nothing when it cannot be read.
std::optional<std::string> readFirst(const std::string& path, std::uintmax_t count) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string bytes(count, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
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

// A draft is its target's name, a dot, six letters or digits of its own, and this mark, which tells it from every
// finished file. Earlier versions left the mark out.
constexpr std::string_view kDraftMark = ".draft";
constexpr std::size_t kDraftLetters = 6;

bool isDraftLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

/// The name that `draft` would have had without its own letters, or nothing when it has none.
std::optional<std::string_view> withoutDraftLetters(std::string_view draft) {
    if (draft.size() <= 1 + kDraftLetters || draft[draft.size() - 1 - kDraftLetters] != '.' ||
        !std::ranges::all_of(draft.substr(draft.size() - kDraftLetters), isDraftLetter)) {
        return std::nullopt;
    }
    return draft.substr(0, draft.size() - 1 - kDraftLetters);
}

/// The target of a marked draft, or nothing for any other name.
std::optional<std::string_view> targetOfDraft(std::string_view name) {
    if (!name.ends_with(kDraftMark)) {
        return std::nullopt;
    }
    return withoutDraftLetters(name.substr(0, name.size() - kDraftMark.size()));
}

/// Where all finished names end in `finishedEnding`, such a name with a dot and six letters or digits after it can only
/// be a draft that an earlier version left.
bool isUnmarkedDraft(std::string_view name, std::string_view finishedEnding) {
    const auto target = withoutDraftLetters(name);
    return !finishedEnding.empty() && target && target->size() > finishedEnding.size() &&
           target->ends_with(finishedEnding);
}

/// A writer holds a lock on its draft until the draft is its target, so that only the drafts of writes that were cut
/// short go. A name that is a link is no draft.
void removeIfAbandoned(int folder, const std::string& folderName, const char* draft) {
    const int descriptor = ::openat(folder, draft, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        return;
    }
    struct stat status {};
    struct stat named {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, draft, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == status.st_ino &&
        named.st_dev == status.st_dev && ::unlinkat(folder, draft, 0) == 0) {
        log("Removed %s%s, which a write that was cut short left", asFolder(folderName).c_str(), draft);
    }
    ::close(descriptor);
}

enum class Links { Follow, Refuse };

/// Looks at the folder's entries through one descriptor, so that a folder that becomes a link on the way is never
/// gone through.
template <class IsDraft>
void removeDraftsIn(const std::string& folder, Links links, const std::stop_token& stop, IsDraft isDraft) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int descriptor = ::open(folder.c_str(), flags);
    DIR* entries = descriptor < 0 ? nullptr : ::fdopendir(descriptor);
    if (entries == nullptr) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        return;
    }
    while (const dirent* entry = stop.stop_requested() ? nullptr : ::readdir(entries)) {
        if (isDraft(std::string_view(entry->d_name))) {
            removeIfAbandoned(descriptor, folder, entry->d_name);
        }
    }
    ::closedir(entries);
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

/// A new draft of the target, open and locked, or -1. A sweep may take a draft for one that was left in the moment
/// before its lock, so a draft that has lost its name is made again.
int openDraft(const std::string& path, std::string& draft) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        draft = path + "." + std::string(kDraftLetters, 'X') + std::string(kDraftMark);
        const int descriptor = ::mkostemps(draft.data(), static_cast<int>(kDraftMark.size()), O_CLOEXEC);
        if (descriptor < 0) {
            return -1;
        }
        struct stat status {};
        if (::flock(descriptor, LOCK_EX) != 0 || (::fstat(descriptor, &status) == 0 && status.st_nlink > 0)) {
            return descriptor;  // a file system without locks leaves the draft to chance
        }
        ::close(descriptor);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

void setAssetRoot(const std::string& directory) {
    const std::lock_guard lock(places().mutex);
    places().answers.clear();
    places().assetRoot = asAbsoluteFolder(directory);
}

bool setWritableDirectory(const std::string& directory) {
    // Made, used and removed by the one path that "x/../y" stands for, never through a folder "x" that it names
    const std::string folder = asAbsoluteFolder(directory);
    std::vector<std::filesystem::path> missing = missingFolders(folder);
    if (!makeDirectory(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        removeEmptyFolders(missing);
        return false;
    }
    const std::lock_guard lock(places().mutex);
    places().writableDirectory = folder;
    places().madeForWriting = std::move(missing);
    return true;
}

void removeFoldersMadeForWriting() {
    const std::lock_guard lock(places().mutex);
    removeEmptyFolders(std::exchange(places().madeForWriting, {}));
}

std::string writableDirectory() {
    const std::lock_guard lock(places().mutex);
    return places().writableDirectory;
}

void setSearchPaths(const std::vector<std::string>& paths) {
    const std::lock_guard lock(places().mutex);
    places().answers.clear();
    places().searchPaths.clear();
    for (const std::string& path : paths) {
        places().searchPaths.push_back(asFolder(path));
    }
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(places().mutex);
    return places().searchPaths;
}

void startLookingUpOnce() {
    const std::lock_guard lock(places().mutex);
    ++places().lookingUpOnce;
}

void stopLookingUpOnce() {
    const std::lock_guard lock(places().mutex);
    if (--places().lookingUpOnce == 0) {
        places().answers.clear();
    }
}

std::string resolve(const std::string& name) {
    const std::lock_guard lock(places().mutex);
    const bool remembers = places().lookingUpOnce > 0;
    if (remembers) {
        if (const auto answer = places().answers.find(name); answer != places().answers.end()) {
            return answer->second;
        }
    }
    std::string path;
    if (!isAbsolute(name)) {
        for (const std::string& searchPath : places().searchPaths) {
            if (path = findUnder(places().assetRoot, searchPath + name); !path.empty()) {
                break;
            }
        }
    }
    if (path.empty()) {
        path = findUnder(places().assetRoot, name);
    }
    if (remembers) {
        places().answers.emplace(name, path);
    }
    return path;
}

bool exists(const std::string& name) {
    return !resolve(name).empty();
}

bool isSmallEnoughToRead(const std::string& path, std::uintmax_t most) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error || size <= most;
}

std::optional<std::string> read(const std::string& name, std::uintmax_t most, bool* tooLarge) {
    const std::string path = resolve(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const bool refused = !error && size > most;
    if (tooLarge != nullptr) {
        *tooLarge = refused;
    }
    if (refused) {
        if (tooLarge == nullptr) {
            log("Refused %s: it has %ju bytes, and such a file at most %ju", path.c_str(), size, most);
        }
        return std::nullopt;
    }
    return error ? std::nullopt : readFirst(path, size);
}

std::optional<std::string> readStart(const std::string& name, std::size_t count) {
    const std::string path = resolve(name);
    return path.empty() ? std::nullopt : readFirst(path, count);
}

bool write(const std::string& path, std::string_view bytes) {
    std::string draft;
    const int descriptor = openDraft(path, draft);
    if (descriptor < 0) {
        log("Cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // Renamed while still locked, so that no sweep of drafts takes it for one that was left.
    const bool written =
        writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    const int failure = errno;
    ::close(descriptor);
    forgetAnswers();
    if (written) {
        // Through a link too, since the draft went where the target is.
        const std::filesystem::path target(path);
        removeDraftsIn(
            target.parent_path(), Links::Follow, {},
            [name = target.filename().native()](std::string_view file) { return targetOfDraft(file) == name; });
        return true;
    }
    log("Cannot write %s: %s", path.c_str(), std::strerror(failure));
    ::unlink(draft.c_str());
    return false;
}

void removeDrafts(const std::string& folder, std::string_view finishedEnding, const std::stop_token& stop) {
    removeDraftsIn(folder, Links::Refuse, stop, [finishedEnding](std::string_view file) {
        return targetOfDraft(file).has_value() || isUnmarkedDraft(file, finishedEnding);
    });
}

bool remove(const std::string& path) {
    const bool removed = ::unlink(path.c_str()) == 0;
    forgetAnswers();
    return removed;
}

bool makeDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    forgetAnswers();
    return std::filesystem::is_directory(path, error);
}

}  // namespace Engine::Files
