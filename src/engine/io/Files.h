#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

/// Where files are found and how they are written. A relative name is tried under each search path, then under the
/// asset root; an absolute one is taken as it is. Any thread may call these.
namespace Engine::Files {

/// The folder of the shipped assets.
void setAssetRoot(const std::string& directory);

/// The most bytes that a file read as data, such as music or a cached download, may have, and so that a download may
/// have. Images have a bound of their own, set by the pixels that they may decode to.
inline constexpr std::uintmax_t kLargestDataFile = std::uintmax_t{16} << 20U;
/// The most bytes of a text that is parsed whole, such as JSON or XLIFF: a hundred times the largest that ships, and
/// little enough that the largest parses in a few milliseconds.
inline constexpr std::uintmax_t kLargestTextFile = std::uintmax_t{1} << 20U;

/// Makes the folder if it is missing. False, with nothing changed, when files cannot be written there.
bool setWritableDirectory(const std::string& directory);

/// Takes away the folders that `setWritableDirectory` made, while they are still empty: for a start that is refused
/// after all, so that it leaves no trace.
void removeFoldersMadeForWriting();

/// Absolute, and ends in a slash.
std::string writableDirectory();

/// Each search path is absolute, or relative to the asset root. Earlier ones win.
void setSearchPaths(const std::vector<std::string>& paths);

/// Each ends in a slash.
std::vector<std::string> searchPaths();

/// The absolute path of the file with this name, or empty when there is none. A folder is no file.
std::string resolve(const std::string& name);

/// Between these, `resolve` searches the folders once for each name and then answers as it did: for the many tiles of
/// a page being built, which name the same few files. Writing, removing or making anything through this namespace
/// forgets the answers, and so does the last stop. Starts and stops pair up, and may nest; `LookingUpOnce` pairs them.
void startLookingUpOnce();
void stopLookingUpOnce();

bool exists(const std::string& name);

/// The file's bytes, or nothing when it is missing, unreadable or larger than `most`. A refusal for its size is logged,
/// or, for a reader that gives its own line, told through `tooLarge`.
std::optional<std::string> read(const std::string& name, std::uintmax_t most = kLargestDataFile,
                                bool* tooLarge = nullptr);

/// At most the first `count` bytes of the file, or nothing when it is missing or unreadable. For a reader that needs
/// only a file's header.
std::optional<std::string> readStart(const std::string& name, std::size_t count);

/// False only for a file at this absolute path that is larger than `most`. For the files that a library reads by
/// itself.
bool isSmallEnoughToRead(const std::string& path, std::uintmax_t most = kLargestDataFile);

/// Writes a draft beside the target and renames it over the target, so that a failure or a kill leaves the old content
/// whole. The folder must exist. A failure is logged. Success also removes the drafts of that target that writes cut
/// short by a kill left. A draft is named "<target>.<six letters or digits>.draft".
bool write(const std::string& path, std::string_view bytes);

/// Removes the drafts in the folder that writes cut short by a kill left, but not those of writes that go on, and logs
/// each. Where every finished name ends in `finishedEnding`, it also removes those that earlier versions left without
/// ".draft". A folder or a draft that is a symbolic link is left alone, and so is the rest once `stop` is asked.
void removeDrafts(const std::string& folder, std::string_view finishedEnding = {}, const std::stop_token& stop = {});

/// True when the file was there and is gone.
bool remove(const std::string& path);

/// Makes the folder and its missing parents. True when it is there afterwards.
bool makeDirectory(const std::string& path);

}  // namespace Engine::Files
