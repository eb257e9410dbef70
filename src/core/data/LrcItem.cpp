#include "core/data/LrcItem.h"

#include <charconv>
#include <limits>

#include "core/util/Text.h"

namespace ZanuApp::Services {
namespace {

namespace Utilities = Common::Utilities;

constexpr std::size_t kTagLength = 10;  // "[mm:ss.ss]"

/// The decimal number that a text starts with, whatever the locale; 0 without one.
float leadingFloat(std::string text) {
    Utilities::ltrim(text);
    const bool negative = text.starts_with('-');
    const std::size_t start = negative || text.starts_with('+') ? 1 : 0;
    if (text.find_first_of("0123456789.", start) != start) {
        return 0;  // rules out "inf" and "nan" too
    }
    // Five characters can hold an exponent too large for a double, but not for a long double.
    long double number = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    constexpr float kLargest = std::numeric_limits<float>::max();
    const float size = number > kLargest ? kLargest : static_cast<float>(number);
    return negative ? -size : size;
}

std::int64_t clampedToInt64(float value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (value >= static_cast<float>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<float>(Limits::min()) ? Limits::min() : static_cast<std::int64_t>(value);
}

}  // namespace

LrcList parseLrc(const std::string& text) {
    LrcList items;
    for (const std::string& line : Utilities::split(text, '\n')) {
        if (line.size() >= kTagLength && line.front() == '[' && line[kTagLength - 1] == ']') {
            const int minutes = Utilities::leadingInt(line.substr(1, 2));
            const float seconds = leadingFloat(line.substr(4, 5));
            const float milliseconds = seconds * 1000 + static_cast<float>(minutes * 60'000);
            items.push_back({clampedToInt64(milliseconds), line.substr(kTagLength)});
        }
    }
    return items;
}

}  // namespace ZanuApp::Services
