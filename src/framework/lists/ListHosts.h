#pragma once

namespace ZanuApp::Controls::ListHosts {

/// The tag of a list host's scroll view.
inline constexpr int kScrollViewTag = 2000;
/// The tag of the tile in a table's first cell. The others count up from it.
inline constexpr int kFirstTileTag = 5000;
/// Where the first tile of a horizontal list starts, in line with the page's title.
inline constexpr float kLeftMargin = 46;

}  // namespace ZanuApp::Controls::ListHosts
