#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// build/<preset>/, where the launcher and the built assets are.
std::filesystem::path buildFolder();
/// The root of the repository.
std::filesystem::path sourceFolder();
/// build/<preset>/screenshots/<name>.png. Its folder exists.
std::filesystem::path screenshotPath(const std::string& name);

/// Far larger than any file that may be read, yet sparse, so that it takes no room on the disk.
inline constexpr std::uintmax_t kHugeFileBytes = std::uintmax_t{40} << 30U;
/// Replaces the file with one of `bytes` zero bytes that takes no room on the disk.
void writeSparseFile(const std::filesystem::path& file, std::uintmax_t bytes = kHugeFileBytes);

/// A new, empty folder, which goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
