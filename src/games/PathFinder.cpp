/*
 * Lists paths by a recursive depth-first search that grows and shrinks one shared path. The public
 * calls check the two end cells and set up a Search; visit then adds a cell, tries its four
 * neighbours and takes the cell off again. A path is copied out only when it reaches the end cell.
 * The maximum length cuts the search short, while the minimum is applied to the finished list.
 */
#include "games/PathFinder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ZanuApp::Common {

namespace {

/// Read as unsigned, a negative bound lies beyond every length.
std::uint32_t asBound(int length) {
    // kAnyLength, -1, becomes 4294967295, so as a maximum it never stops the search.
    return static_cast<std::uint32_t>(length);
}

}  // namespace

// What all levels of one search share. The end and the limit stay fixed, path holds the cells down
// to the current level, and found only grows.
struct PathFinder::Search {
    MatrixElement end;
    std::uint32_t maxLength;
    Path path;
    Paths found;
};

PathFinder::PathFinder(int columns, int rows) : columns_(columns), rows_(rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Row by row, as the index in getAt expects.
            grid_.push_back({column, row});
        }
    }
}

PathFinder::Paths PathFinder::getPath(int startColumn, int startRow, int endColumn, int endRow, int minLength,
                                      int maxLength) const {
    Paths paths = getPathImpl({startColumn, startRow}, {endColumn, endRow}, {}, maxLength);
    if (maxLength != kAnyLength) {
        // A short path may still grow during the search, so the minimum can only be tested on
        // finished ones.
        std::erase_if(paths, [&](const Path& path) { return path.size() < asBound(minLength); });
    }
    return paths;
}

PathFinder::Paths PathFinder::getPathImpl(MatrixElement cell, MatrixElement end, Path path, int maxLength) const {
    Search search{.end = end, .maxLength = asBound(maxLength), .path = std::move(path)};
    if (isValidIndex(cell) && isValidIndex(end)) {
        visit(cell, search);
    }
    // A member of a local object is not moved on return by itself; without the move every path
    // would be copied.
    return std::move(search.found);
}

PathFinder::Paths PathFinder::processNode(const MatrixElement* next, MatrixElement end, Path path) const {
    return next && !isRestrictedPath({next}, path) ? getPathImpl(*next, end, std::move(path)) : Paths();
}

void PathFinder::visit(MatrixElement cell, Search& search) const {
    // Tested before the cell is added: with a maximum of 3, a path of two cells may still take its
    // third. Cells handed in through getPathImpl count as well.
    if (search.path.size() >= search.maxLength) {
        return;
    }
    search.path.push_back(cell);
    // The path stops at the end cell, so equal start and end cells give one path of a single cell.
    if (cell == search.end) {
        search.found.push_back(search.path);
    } else {
        for (const MatrixElement* next : {getRight(cell), getBottom(cell), getLeft(cell), getTop(cell)}) {
            if (next && mayStep(cell, *next, search.path)) {
                visit(*next, search);
            }
        }
    }
    // Restores the path for the caller's next neighbour; every push above needs this pop.
    search.path.pop_back();
}

// Looks at the new cell and the two beside it, across the direction of travel. After (0,0), (1,0),
// (1,1), the step left to (0,1) is refused because (0,0) lies above it. The cell being left is not
// among the candidates, or no step could pass.
bool PathFinder::mayStep(MatrixElement from, const MatrixElement& next, const Path& path) const {
    return next.row == from.row ? !isRestrictedPath({&next, getBottom(next), getTop(next)}, path)
                                : !isRestrictedPath({&next, getLeft(next), getRight(next)}, path);
}

bool PathFinder::isValidIndex(MatrixElement cell) const {
    return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

const MatrixElement* PathFinder::getAt(MatrixElement cell) const {
    // With 4 columns, column 1 of row 2 is at index 2 * 4 + 1 = 9.
    return isValidIndex(cell) ? &grid_[static_cast<std::size_t>(cell.row) * columns_ + cell.column] : nullptr;
}

bool PathFinder::isRestrictedPath(std::initializer_list<const MatrixElement*> candidates, const Path& path) {
    return std::ranges::any_of(candidates, [&](const MatrixElement* candidate) {
        return candidate && std::ranges::find(path, *candidate) != path.end();
    });
}

// Assigning a new finder gives up the grid's storage, which clearing the vector would keep.
// Pointers obtained from getAt are invalid afterwards.
void PathFinder::dispose() {
    *this = PathFinder(0, 0);
}

}  // namespace ZanuApp::Common
