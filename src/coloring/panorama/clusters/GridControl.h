#pragma once

#include <cstdint>
#include <vector>

#include "ui/div.h"
#include "ui/layout/LayoutHelper.h"

namespace ZanuApp::Common {

/// The order in which cells are filled, from the top left. It also says how a tile is scaled to its cell.
enum class TileSequence {
    RowFirst,     ///< to the cell's width
    ColumnFirst,  ///< to the cell's height
};

/// A null entry, or a tile without a size, leaves its cell empty.
using TileList = std::vector<Engine::Ptr<Engine::Node>>;

/// Places finished tiles in a new box. The margins lie between the cells, and tiles beyond the last cell are left out.
namespace GridControl {

Controls::div* getGridWithTiles(const TileList& tiles, float width, float height, int rows, int columns,
                                float rowMargin, float columnMargin, TileSequence sequence);
/// The hero, scaled to the full height, stands to the left of a grid of `width`. Without one there is only the grid.
Controls::div* getGridWithHero(Engine::Node* hero, const TileList& tiles, float width, float height, int rows,
                               int columns, float rowMargin, float columnMargin, TileSequence sequence);
/// One row of tiles at their own sizes, on whole points, with `gap` after each. The row is as wide as that comes to,
/// so of the measures that it shares with the other layouts only `height` and `gap` count.
Controls::div* getGridWithAutoWidthTiles(const TileList& tiles, float width, float height, int rows, int columns,
                                         float gap, float columnMargin, TileSequence sequence);

/// `cells` touch one another. The margins spread them rightwards and downwards from the top left one. Tiles are
/// scaled to their share of `width` or `height`, which are those of the tiles' area with its margins.
void createGridForTileList(Engine::Node* grid, const TileList& tiles, const GridSchema& cells, float rowMargin,
                           float columnMargin, float width, float height, TileSequence sequence);

Controls::div* getGridNode(float width, float height);
GridSchema getGridLayout(float x, float y, float width, float height, int rows, int columns);

constexpr std::int64_t cellCount(int rows, int columns) {
    return rows > 0 && columns > 0 ? std::int64_t{rows} * columns : 0;
}

}  // namespace GridControl
}  // namespace ZanuApp::Common
