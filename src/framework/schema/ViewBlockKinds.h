#pragma once

#include <string_view>

/// The ways in which a block of a cluster can lay out its items.
namespace ZanuApp::Schema::ViewBlockKinds {

inline constexpr std::string_view kChart = "ChartViewBlock";
inline constexpr std::string_view kHomeTiles = "HomeTilesListViewBlock";
inline constexpr std::string_view kSelectionTiles = "SelectionTilesListViewBlock";
inline constexpr std::string_view kGrid = "GridViewBlock";

/// The first of the kinds above that `type` contains, and the grid when it contains none.
constexpr std::string_view kindOf(std::string_view type) {
    for (const std::string_view kind : {kChart, kHomeTiles, kSelectionTiles}) {
        if (type.find(kind) != std::string_view::npos) {
            return kind;
        }
    }
    return kGrid;
}

}  // namespace ZanuApp::Schema::ViewBlockKinds
