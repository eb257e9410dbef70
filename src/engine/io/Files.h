#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where files are found and how they are written. A relative name is tried under each search path, then under the
/// asset root; an absolute one is taken as it is. Any thread may call these.
namespace Engine::Files {

/// The folder of the shipped assets.
void setAssetRoot(const std::string& directory);

/// Makes the folder if it is missing. False, with nothing changed, when files cannot be written there.
bool setWritableDirectory(const std::string& directory);

/// Absolute, and ends in a slash.
std::string writableDirectory();

/// Each search path is absolute, or relative to the asset root. Earlier ones win.
void setSearchPaths(const std::vector<std::string>& paths);

/// Each ends in a slash.
std::vector<std::string> searchPaths();

/// The absolute path of the file with this name, or empty when there is none. A folder is no file.
std::string resolve(const std::string& name);

bool exists(const std::string& name);

/// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> read(const std::string& name);

/// Writes beside the target and renames over it, so that a failure or a kill leaves the old content whole. The
/// folder must exist. A failure is logged.
bool write(const std::string& path, std::string_view bytes);

/// True when the file was there and is gone.
bool remove(const std::string& path);

/// Makes the folder and its missing parents. True when it is there afterwards.
bool makeDirectory(const std::string& path);

}  // namespace Engine::Files
