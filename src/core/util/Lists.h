#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/util/Utilities.h"

/// Lists read from data files, which are held to a most so that no file can make a page build without end.
namespace ZanuApp::Common::Utilities {

/// Says "<where> lists <listed> <what>, and only the first <shown> are shown" in the log.
void logLeftOut(const std::string& where, std::size_t listed, const char* what, std::size_t shown);

/// The first `most` entries of the list, and a line of `logLeftOut` when it has more.
template <class Entry>
std::span<const Entry> firstOf(const std::vector<Entry>& list, std::size_t most, const std::string& where,
                               const char* what) {
    if (list.size() > most) {
        logLeftOut(where, list.size(), what, most);
    }
    return std::span(list).first(std::min(list.size(), most));
}

/// A list that would be gone before its first entries are used.
template <class Entry>
std::span<const Entry> firstOf(const std::vector<Entry>&& list, std::size_t most, const std::string& where,
                               const char* what) = delete;

}  // namespace ZanuApp::Common::Utilities
