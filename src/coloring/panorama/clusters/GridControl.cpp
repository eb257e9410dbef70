/*
 * Scales and positions ready-made tiles in boxes of rows and columns, or in a single row of free
 * widths. The grid functions first reserve the margins, have LayoutHelper split the remaining area
 * into touching cells, and let createGridForTileList push those cells apart again by the margins.
 * Cell area and margins must therefore be computed from the same rows, columns and margin values.
 * Rows are counted from the top here, while y grows upwards.
 */
#include "coloring/panorama/clusters/GridControl.h"

#include <algorithm>
#include <cmath>

namespace ZanuApp::Common::GridControl {
namespace {

using Engine::Node;
using Engine::Size;
using Engine::Vec2;

// Content sizes serve as divisors for scales, so null nodes and zero sizes have to be turned away
// first.
bool hasSize(const Node* node) {
    return node && node->contentSize().width > 0 && node->contentSize().height > 0;
}

// Three cells have two margins between them. The lower bound of 1 keeps a count of zero from
// giving a negative margin.
float marginsBetween(int cells, float margin) {
    return static_cast<float>(std::max(cells, 1) - 1) * margin;
}

// A length of 100 with 4 cells and a margin of 4 leaves (100 - 12) / 4 = 22 for each cell. The
// count must not be zero; the tile loop does not run in that case.
float cellLength(float length, int cells, float margin) {
    return (length - marginsBetween(cells, margin)) / static_cast<float>(cells);
}

}  // namespace

Controls::div* getGridWithTiles(const TileList& tiles, float width, float height, int rows, int columns,
                                float rowMargin, float columnMargin, TileSequence sequence) {
    // A null hero fails hasSize, so the tiles start at x = 0.
    return getGridWithHero(nullptr, tiles, width, height, rows, columns, rowMargin, columnMargin, sequence);
}

Controls::div* getGridWithHero(Node* hero, const TileList& tiles, float width, float height, int rows, int columns,
                               float rowMargin, float columnMargin, TileSequence sequence) {
    Controls::div* const grid = getGridNode(width, height);
    float left = 0;
    if (hasSize(hero)) {
        hero->setScale(height / hero->contentSize().height);
        const Size shown = hero->contentSize() * hero->scale();
        hero->setPosition(shown.centre());
        grid->addChild(hero);
        grid->setContentSize({shown.width + width, height});
        left = shown.width + columnMargin;
    }
    const Size margins{marginsBetween(columns, columnMargin), marginsBetween(rows, rowMargin)};
    // The cells start above the sum of the row margins, because lower rows are later moved down.
    // With a height of 100, 3 rows and a margin of 5, cells of 30 start at y = 10; the bottom row
    // moves down by 10 and ends at 0.
    const GridSchema cells =
        getGridLayout(left, margins.height, width - margins.width, height - margins.height, rows, columns);
    // With the hero's width counted in, tiles that are scaled to the width would overlap it and one another.
    createGridForTileList(grid, tiles, cells, rowMargin, columnMargin, width, height, sequence);
    return grid;
}

Controls::div* getGridWithAutoWidthTiles(const TileList& tiles, float /*width*/, float height, int /*rows*/,
                                         int /*columns*/, float gap, float /*columnMargin*/,
                                         TileSequence /*sequence*/) {
    Controls::div* const row = Controls::div::create();
    float cursor = 0;
    float total = 0;
    for (Node* const tile : tiles) {
        if (!tile) {
            continue;
        }
        const float width = tile->contentSize().width;
        // Centres are cut to whole points. Widths of 51 and 30 with a gap of 4 give centres at 25
        // and 69, while the total keeps the uncut 89, including the gap after the last tile.
        const float x = std::trunc(cursor + width / 2);
        tile->setPosition({x, height / 2});
        row->addChild(tile);
        cursor = std::trunc(x + width / 2 + gap);
        total += width + gap;
    }
    row->setContentSize({total, height});
    return row;
}

void createGridForTileList(Node* grid, const TileList& tiles, const GridSchema& cells, float rowMargin,
                           float columnMargin, float width, float height, TileSequence sequence) {
    const int rows = cells.rows;
    const int columns = cells.columns;
    const bool byColumn = sequence == TileSequence::ColumnFirst;
    // Without a positive number of rows and columns the count is 0, which also keeps the divisions
    // below from a zero divisor. The product is 64 bits wide so that large grids do not overflow.
    const auto count = static_cast<int>(std::min<std::int64_t>(std::ssize(tiles), cellCount(rows, columns)));
    for (int index = 0; index < count; ++index) {
        Node* const tile = tiles[index];
        if (!hasSize(tile)) {
            // The index still moves on, so later tiles keep their cells.
            continue;
        }
        tile->setScale(byColumn ? cellLength(height, rows, rowMargin) / tile->contentSize().height
                                : cellLength(width, columns, columnMargin) / tile->contentSize().width);

        const int row = byColumn ? index % rows : index / columns;  // from the top
        const int column = byColumn ? index / rows : index % columns;
        const Vec2 margins{static_cast<float>(column) * columnMargin, static_cast<float>(-row) * rowMargin};
        // The points are indexed from the bottom row up. In 3 rows and 2 columns, tile 3 filled by
        // column gets row 0, column 1, and so point (3 - 1 - 0) * 2 + 1 = 5.
        tile->setPosition(cells.points[(rows - 1 - row) * columns + column] + margins);
        grid->addChild(tile);
    }
}

Controls::div* getGridNode(float width, float height) {
    return Controls::div::create({width, height});
}

GridSchema getGridLayout(float x, float y, float width, float height, int rows, int columns) {
    return LayoutHelper::getLocationsInGrid({{x, y}, {width, height}}, LayoutGrid::Plain, rows, columns);
}

}  // namespace ZanuApp::Common::GridControl
