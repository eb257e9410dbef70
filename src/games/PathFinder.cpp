#include "games/PathFinder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ZanuApp::Common {

struct PathFinder::Search {
    MatrixElement end;
    std::uint32_t minLength;
    std::uint32_t maxLength;
    Path path;
    Paths found;
};

PathFinder::PathFinder(int columns, int rows) : columns_(columns), rows_(rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid_.push_back({column, row});
        }
    }
}

PathFinder::Paths PathFinder::getPath(int startColumn, int startRow, int endColumn, int endRow, int minLength,
                                      int maxLength) const {
    const MatrixElement start{startColumn, startRow};
    // Read as unsigned, a negative bound lies beyond every length.
    Search search{.end = {endColumn, endRow},
                  .minLength = maxLength == kAnyLength ? 0 : static_cast<std::uint32_t>(minLength),
                  .maxLength = static_cast<std::uint32_t>(maxLength)};
    if (isValidIndex(start) && isValidIndex(search.end)) {
        getPathImpl(start, search);
    }
    return std::move(search.found);
}

void PathFinder::getPathImpl(MatrixElement cell, Search& search) const {
    search.path.push_back(cell);
    const std::size_t length = search.path.size();
    if (cell == search.end) {
        if (length >= search.minLength && length <= search.maxLength) {
            search.found.push_back(search.path);
        }
    } else if (length < search.maxLength) {
        for (const MatrixElement* next : {getRight(cell), getBottom(cell), getLeft(cell), getTop(cell)}) {
            processNode(next, cell, search);
        }
    }
    search.path.pop_back();
}

void PathFinder::processNode(const MatrixElement* next, MatrixElement from, Search& search) const {
    if (!next) {
        return;
    }
    const bool refused = next->row == from.row ? isRestrictedPath({next, getBottom(*next), getTop(*next)}, search.path)
                                               : isRestrictedPath({next, getLeft(*next), getRight(*next)}, search.path);
    if (!refused) {
        getPathImpl(*next, search);
    }
}

bool PathFinder::isValidIndex(MatrixElement cell) const {
    return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

const MatrixElement* PathFinder::getAt(MatrixElement cell) const {
    return isValidIndex(cell) ? &grid_[static_cast<std::size_t>(cell.row) * columns_ + cell.column] : nullptr;
}

bool PathFinder::isRestrictedPath(std::initializer_list<const MatrixElement*> candidates, const Path& path) {
    return std::ranges::any_of(candidates, [&](const MatrixElement* candidate) {
        return candidate && std::ranges::find(path, *candidate) != path.end();
    });
}

void PathFinder::dispose() {
    *this = PathFinder(0, 0);
}

}  // namespace ZanuApp::Common
