#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace ZanuApp::Common {

/// How a grid's points are arranged. Any other value gives no points.
enum class LayoutGrid {
    Plain = 6,
    OddColumnsRaised = 7,  ///< by half a cell
    OddRowsIndented = 8,   ///< by half a cell
    FourAndCentre = 9,     ///< as the five of a die, whatever the rows and columns
};

/// Places within a rectangle. A grid lists them row by row, from the bottom left.
struct GridSchema {
    Engine::Size cellSize;
    std::vector<Engine::Vec2> points;
    int rows = 0;
    int columns = 0;
    Engine::Rect rect;
};

/// Works out where things go in a rectangle. Mind that the height comes before the width.
namespace LayoutHelper {

/// The centres of the cells. Without a row or a column the record is empty.
GridSchema getLocationsInGrid(const Engine::Rect& rect, LayoutGrid kind, int rows, int columns);
GridSchema getLocationsInGrid(Engine::Vec2 origin, float height, float width, LayoutGrid kind, int rows, int columns);
/// The smallest plain grid that holds the items and is square or one row taller.
GridSchema getLocationsInGridForNumberOfItems(const Engine::Rect& rect, int count);

GridSchema getRectangleCenter(Engine::Vec2 origin, float height, float width);
/// Clockwise from the left side.
GridSchema getRectangleSideCenters(Engine::Vec2 origin, float height, float width);
/// Clockwise from the bottom left.
GridSchema getRectangleVertices(Engine::Vec2 origin, float height, float width);
/// The centre of an item fitted into each corner, clockwise from the bottom left.
GridSchema getRectangleCorners(Engine::Vec2 origin, float height, float width, Engine::Size item);

// The neighbour of one of the grid's points, or the point itself where it has none. Left and right run on into the
// next row.

Engine::Vec2 getTop(const GridSchema& grid, Engine::Vec2 point);
Engine::Vec2 getBottom(const GridSchema& grid, Engine::Vec2 point);
Engine::Vec2 getLeft(const GridSchema& grid, Engine::Vec2 point);
Engine::Vec2 getRight(const GridSchema& grid, Engine::Vec2 point);

}  // namespace LayoutHelper
}  // namespace ZanuApp::Common
