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

/// The first entries of the list whose costs add up to at most `budget`, and a line of `logLeftOut` when it has more.
/// The list stops at the first entry that no longer fits, so that what is shown is always a beginning of the file, but
/// the first entry is taken whatever it costs: each entry is bounded by itself, and a list that shows nothing is a
/// file that looks broken. `costOf` is asked about the entries taken and the one after them, never about the rest.
template <class Entry, class Cost>
std::span<const Entry> firstWithin(const std::vector<Entry>& list, std::size_t budget, Cost&& costOf,
                                   const std::string& where, const char* what) {
    std::size_t taken = 0;
    for (const Entry& entry : list) {
        const std::size_t cost = costOf(entry);
        if (cost > budget && taken > 0) {
            break;
        }
        budget -= std::min(cost, budget);
        ++taken;
    }
    if (taken < list.size()) {
        logLeftOut(where, list.size(), what, taken);
    }
    return std::span(list).first(taken);
}

/// The first `most` entries of the list, and a line of `logLeftOut` when it has more.
template <class Entry>
std::span<const Entry> firstOf(const std::vector<Entry>& list, std::size_t most, const std::string& where,
                               const char* what) {
    const auto one = [](const Entry&) { return std::size_t{1}; };
    return firstWithin(list, most, one, where, what);
}

/// A list that would be gone before its first entries are used.
template <class Entry, class Cost>
std::span<const Entry> firstWithin(const std::vector<Entry>&& list, std::size_t budget, Cost&& costOf,
                                   const std::string& where, const char* what) = delete;
template <class Entry>
std::span<const Entry> firstOf(const std::vector<Entry>&& list, std::size_t most, const std::string& where,
                               const char* what) = delete;

}  // namespace ZanuApp::Common::Utilities
