#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio/decoding/PcmSource.h"

namespace Engine {

/// A place in a file held in memory, for the decoding libraries that read through callbacks of their own.
class FileCursor {
public:
    explicit FileCursor(FileBytes file) : file_(file) {}

    /// How many bytes were copied: fewer than asked only at the end.
    std::size_t read(void* into, std::size_t most) {
        const std::size_t count = std::min(most, file_.size() - at_);
        std::memcpy(into, file_.data() + at_, count);
        at_ += count;
        return count;
    }

    /// The new place, or -1 for one outside the file, which leaves the place as it was.
    long long seek(long long offset, int whence) {
        const long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(at_) : size();
        const long long target = base + offset;
        if (target < 0 || target > size()) {
            return -1;
        }
        at_ = static_cast<std::size_t>(target);
        return target;
    }

    long long tell() const { return static_cast<long long>(at_); }
    long long size() const { return static_cast<long long>(file_.size()); }
    bool atEnd() const { return at_ == file_.size(); }

private:
    FileBytes file_;
    std::size_t at_ = 0;
};

}  // namespace Engine
