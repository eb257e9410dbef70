#pragma once

#include <initializer_list>
#include <vector>

namespace ZanuApp::Common {

/// One cell of a grid. Rows count downwards.
struct MatrixElement {
    int column = 0;
    int row = 0;

    constexpr bool operator==(const MatrixElement&) const = default;
};

/// Lists every path between two cells of a grid that steps along the axes, enters no cell twice, and never steps in
/// beside an earlier part of itself. The search is exhaustive: its time grows exponentially with the grid.
class PathFinder {
public:
    using Path = std::vector<MatrixElement>;
    using Paths = std::vector<Path>;

    static constexpr int kAnyLength = -1;

    PathFinder(int columns, int rows);

    /// The paths in the order of a depth-first search that tries right, bottom, left and top. Lengths count cells.
    /// Without a maximum the minimum is ignored; with one, a negative minimum keeps nothing.
    Paths getPath(int startColumn, int startRow, int endColumn, int endRow, int minLength = kAnyLength,
                  int maxLength = kAnyLength) const;

    /// The ways to go on from `path` through `cell` to `end`, each with `path` at its front. None for a cell outside
    /// the grid.
    Paths getPathImpl(MatrixElement cell, MatrixElement end, Path path, int maxLength = kAnyLength) const;
    /// The same, but none either for a cell that is null or on the path already.
    Paths processNode(const MatrixElement* next, MatrixElement end, Path path) const;

    bool isValidIndex(MatrixElement cell) const;
    bool hasRight(MatrixElement cell) const { return cell.column + 1 < columns_; }
    bool hasBottom(MatrixElement cell) const { return cell.row + 1 < rows_; }
    static bool hasLeft(MatrixElement cell) { return cell.column > 0; }
    static bool hasTop(MatrixElement cell) { return cell.row > 0; }

    // The finder's own cells, and null outside the grid.
    const MatrixElement* getAt(MatrixElement cell) const;
    const MatrixElement* getRight(MatrixElement cell) const { return getAt({cell.column + 1, cell.row}); }
    const MatrixElement* getBottom(MatrixElement cell) const { return getAt({cell.column, cell.row + 1}); }
    const MatrixElement* getLeft(MatrixElement cell) const { return getAt({cell.column - 1, cell.row}); }
    const MatrixElement* getTop(MatrixElement cell) const { return getAt({cell.column, cell.row - 1}); }
    const MatrixElement* getRightIndex(MatrixElement cell) const { return getRight(cell); }
    const MatrixElement* getBottomIndex(MatrixElement cell) const { return getBottom(cell); }
    const MatrixElement* getLeftIndex(MatrixElement cell) const { return getLeft(cell); }
    const MatrixElement* getTopIndex(MatrixElement cell) const { return getTop(cell); }

    /// Whether any candidate that is not null lies on the path.
    static bool isRestrictedPath(std::initializer_list<const MatrixElement*> candidates, const Path& path);

    /// Frees the grid ahead of the destructor. The finder then has no cells.
    void dispose();

private:
    struct Search;

    void visit(MatrixElement cell, Search& search) const;
    bool mayStep(MatrixElement from, const MatrixElement& next, const Path& path) const;

    int columns_;
    int rows_;
    std::vector<MatrixElement> grid_;  // row by row
};

}  // namespace ZanuApp::Common
