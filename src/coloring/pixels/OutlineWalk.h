#pragma once

#include <cstdint>
#include <vector>

#include "coloring/pixels/Coordinate.h"

namespace ZanuApp::Common {

/// Walks round the opaque area of an RGBA buffer, downwards from its leftmost pixel in the middle row. Meeting its own
/// last hundred steps counts as a dead end, so a shorter outline gives the start alone.
std::vector<Coordinate> walkOutline(const std::uint8_t* pixels, int height, int width);

}  // namespace ZanuApp::Common
