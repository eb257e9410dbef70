/*
 * Finds the build and source folders from the running program's own path, so that tests work from
 * any working directory, and makes their scratch files and folders.
 */
#include "support/engine/Folders.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path sourceFolder() {
    return fs::canonical(buildFolder() / SOURCE_FROM_BUILD_FOLDER);
}

fs::path screenshotPath(const std::string& name) {
    const fs::path path = buildFolder() / "screenshots" / (name + ".png");
    fs::create_directories(path.parent_path());
    return path;
}

void writeSparseFile(const fs::path& file, std::uintmax_t bytes) {
    fs::remove(file);
    // `resize_file` needs a file that exists, and growing it from empty leaves a hole instead of
    // written blocks.
    std::ofstream{file};
    fs::resize_file(file, bytes);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "melodrift-test-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's in `pattern`, which is why `pattern` is the
    // path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
