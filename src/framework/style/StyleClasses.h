/*
 * Holds the keys by which templates and panels ask CssClassFactory for a box. A string here must
 * match the one the style sheet looks for, because GetCssClass answers an unknown name with all
 * zeros instead of failing, and a tile built from such a box starts out with no size.
 */
#pragma once

/// The names in the style sheet of `CssClassFactory`.
namespace ZanuApp::Controls::StyleClasses {

// The frames of lists
inline constexpr const char* kPanel = "PanelView";
inline constexpr const char* kVerticalPanel = "VerticalPanelView";
inline constexpr const char* kCountItems = "CountItemsLayout";
inline constexpr const char* kList = "QVM.ListView";

// Tiles
inline constexpr const char* kGameTile = "QVM.GameTile";
inline constexpr const char* kHomeTile = "QVM.HomeTile";
inline constexpr const char* kBigTile = "ZK5.BigTile";
inline constexpr const char* kSmallTile = "ZK5.SmallTile";
inline constexpr const char* kMoreTile = "ZK5.MoreTile";
inline constexpr const char* kChartTile = "ZK5.ChartTile";
inline constexpr const char* kNumberCard = "ZK5.NumberBigTile";
inline constexpr const char* kAlphabetCard = "ZK5.AlphabetBigTile";
inline constexpr const char* kNumberChartTile = "ZK5.NumberChartTile";
inline constexpr const char* kAlphabetChartTile = "ZK5.AlphabetChartTile";

}  // namespace ZanuApp::Controls::StyleClasses
