#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZanuApp::Services {

/// One timed line of lyrics.
struct LrcItem {
    std::int64_t milliseconds = 0;
    std::string text;

    bool operator==(const LrcItem&) const = default;
};

using LrcList = std::vector<LrcItem>;

/// The lines that look like "[mm:ss.ss]text", in order.
LrcList parseLrc(const std::string& text);

}  // namespace ZanuApp::Services
