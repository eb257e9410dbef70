#pragma once

#include <filesystem>

/// build/<preset>/, where the launcher and the built assets are.
std::filesystem::path buildFolder();
/// The root of the repository.
std::filesystem::path sourceFolder();
/// build/<preset>/screenshots/<name>.png. Its folder exists.
std::filesystem::path screenshotPath(const std::string& name);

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
