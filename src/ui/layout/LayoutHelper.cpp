/*
 * Computes lists of positions inside a rectangle and steps between them. Grids come from `gridOf`,
 * row by row, and the sides, corners and centre from `placesIn`, which records no rows or columns.
 * The neighbour functions find a point in the list and move by an index offset, so their result
 * depends on the order in which the points were listed.
 */
#include "ui/layout/LayoutHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ZanuApp::Common::LayoutHelper {
namespace {

using Engine::Rect;
using Engine::Size;
using Engine::Vec2;

constexpr float kHalfCell = 0.5F;

/// `stagger` is how far, in cells, odd rows move right and odd columns move up.
GridSchema gridOf(const Rect& rect, int rows, int columns, Vec2 stagger = {}) {
    // The stagger enlarges the divisor so that shifted rows stay inside: a width of 70 with 3
    // columns and a stagger of 0.5 gives cells 20 wide, with centres at 10, 30 and 50 in even rows
    // and 20, 40 and 60 in odd ones.
    const Size cell{rect.size.width / (static_cast<float>(columns) + stagger.x),
                    rect.size.height / (static_cast<float>(rows) + stagger.y)};
    GridSchema grid{cell, {}, rows, columns, rect};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = static_cast<float>(column) + kHalfCell + (row % 2 == 1 ? stagger.x : 0);
            const float y = static_cast<float>(row) + kHalfCell + (column % 2 == 1 ? stagger.y : 0);
            grid.points.push_back(rect.origin + Vec2{x * cell.width, y * cell.height});
        }
    }
    return grid;
}

GridSchema placesIn(const Rect& rect, std::vector<Vec2> offsets) {
    for (Vec2& point : offsets) {
        point += rect.origin;
    }
    // With 0 columns, `getTop` and `getBottom` step by 0 and give back the point itself.
    return {rect.size, std::move(offsets), 0, 0, rect};
}

/// A point that is not the grid's own has no neighbours.
Vec2 neighbour(const GridSchema& grid, Vec2 point, std::int64_t step) {
    const auto found = std::ranges::find(grid.points, point);
    if (found == grid.points.end()) {
        return point;
    }
    const std::int64_t other = std::distance(grid.points.begin(), found) + step;
    // In 2 rows of 3, index 1 plus 3 is 4, the point above; index 4 plus 3 is 7, past the end, so
    // the point itself comes back.
    return other >= 0 && other < std::ssize(grid.points) ? grid.points[static_cast<std::size_t>(other)] : point;
}

}  // namespace

GridSchema getLocationsInGrid(const Rect& rect, LayoutGrid kind, int rows, int columns) {
    if (rows < 1 || columns < 1) {
        return {};
    }
    switch (kind) {
        case LayoutGrid::Plain:
            return gridOf(rect, rows, columns);
        case LayoutGrid::OddColumnsRaised:
            return gridOf(rect, rows, columns, {0, kHalfCell});
        case LayoutGrid::OddRowsIndented:
            return gridOf(rect, rows, columns, {kHalfCell, 0});
        case LayoutGrid::FourAndCentre: {
            GridSchema grid = gridOf(rect, 2, 2);
            grid.points.push_back(rect.centre());
            return grid;
        }
    }
    return {{}, {}, rows, columns, rect};
}

GridSchema getLocationsInGrid(Vec2 origin, float height, float width, LayoutGrid kind, int rows, int columns) {
    return getLocationsInGrid({origin, {width, height}}, kind, rows, columns);
}

GridSchema getLocationsInGridForNumberOfItems(const Rect& rect, int count) {
    if (count < 1) {
        return {};
    }
    // Five items give 3 rows and 4 / 3 + 1 = 2 columns, so there are 6 points, one more than
    // needed.
    const int rows = static_cast<int>(std::ceil(std::sqrt(count)));
    return gridOf(rect, rows, (count - 1) / rows + 1);
}

GridSchema getRectangleCenter(Vec2 origin, float height, float width) {
    return placesIn({origin, {width, height}}, {{width / 2, height / 2}});
}

GridSchema getRectangleSideCenters(Vec2 origin, float height, float width) {
    return placesIn({origin, {width, height}},
                    {{0, height / 2}, {width / 2, height}, {width, height / 2}, {width / 2, 0}});
}

GridSchema getRectangleVertices(Vec2 origin, float height, float width) {
    return getRectangleCorners(origin, height, width, {});
}

GridSchema getRectangleCorners(Vec2 origin, float height, float width, Size item) {
    const Vec2 low = item.centre();
    // For an item of 20 by 10 in 100 by 50, `low` is (10, 5) and `high` (90, 45), before the
    // origin is added.
    const Vec2 high = Vec2{width, height} - low;
    return placesIn({origin, {width, height}}, {low, {low.x, high.y}, high, {high.x, low.y}});
}

Vec2 getTop(const GridSchema& grid, Vec2 point) {
    return neighbour(grid, point, grid.columns);
}

Vec2 getBottom(const GridSchema& grid, Vec2 point) {
    return neighbour(grid, point, -grid.columns);
}

Vec2 getLeft(const GridSchema& grid, Vec2 point) {
    return neighbour(grid, point, -1);
}

Vec2 getRight(const GridSchema& grid, Vec2 point) {
    return neighbour(grid, point, 1);
}

}  // namespace ZanuApp::Common::LayoutHelper
