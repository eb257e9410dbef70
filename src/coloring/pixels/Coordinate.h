#pragma once

namespace ZanuApp::Common {

/// A pixel's column and row. Row 0 is the top one.
struct Coordinate {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Coordinate&) const = default;
};

}  // namespace ZanuApp::Common
