/*
 * Checks layout arithmetic against values worked out by hand: where grid cells and places in a
 * rectangle lie, which cells are neighbours, and how far two rectangles or nodes overlap or stand
 * apart. The grid and rectangle cases are plain calculations without an engine. Only the node
 * cases use the engine fixture, as they measure bounding boxes of real nodes.
 */
#include <gmock/gmock.h>

#include "support/engine/EngineTest.h"
#include "ui/layout/LayoutHelper.h"
#include "ui/layout/Overlap.h"

namespace ZanuApp::Common {
namespace {

using Engine::Rect;
using Engine::Size;
using Engine::Vec2;
using Points = std::vector<Vec2>;

// A 300 x 200 area at (10, 20) with 2 rows and 3 columns has cells of 100 x 100, so the first
// centre is (60, 70). Raised columns and indented rows shift by half a cell, which is why those
// areas are 2.5 cells high or 3.5 wide. The last kind yields no points and an empty cell, yet
// keeps its rectangle and columns.
TEST(Grid, ListsCellCentresFromTheBottomLeft) {
    const struct {
        LayoutGrid kind;
        Size size;
        Size cell;
        Points points;
    } cases[] = {
        {LayoutGrid::Plain,
         {300, 200},
         {100, 100},
         {{60, 70}, {160, 70}, {260, 70}, {60, 170}, {160, 170}, {260, 170}}},
        {LayoutGrid::OddColumnsRaised,
         {300, 250},
         {100, 100},
         {{60, 70}, {160, 120}, {260, 70}, {60, 170}, {160, 220}, {260, 170}}},
        {LayoutGrid::OddRowsIndented,
         {350, 200},
         {100, 100},
         {{60, 70}, {160, 70}, {260, 70}, {110, 170}, {210, 170}, {310, 170}}},
        {LayoutGrid::FourAndCentre, {400, 200}, {200, 100}, {{110, 70}, {310, 70}, {110, 170}, {310, 170}, {210, 120}}},
        {LayoutGrid{3}, {300, 200}, {}, {}},
    };
    for (const auto& [kind, size, cell, points] : cases) {
        // Height comes before width here, the reverse of Size.
        const GridSchema grid = LayoutHelper::getLocationsInGrid({10, 20}, size.height, size.width, kind, 2, 3);
        EXPECT_EQ(grid.points, points);
        EXPECT_EQ(grid.cellSize, cell);
        EXPECT_EQ(grid.rect, (Rect{{10, 20}, size}));
        EXPECT_EQ(grid.columns, kind == LayoutGrid::FourAndCentre ? 2 : 3);
    }
    EXPECT_EQ(LayoutHelper::getLocationsInGrid({{}, {9, 9}}, LayoutGrid::Plain, 0, 3).rect, Rect{});
}

// Rows are the square root of the count, rounded up, and columns are the count over the rows,
// rounded up: 5 items give 3 rows and 2 columns. The points fill the whole grid, so those 5 items
// get 6 places.
TEST(Grid, GrowsWithTheNumberOfItems) {
    const std::array<int, 3> cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {2, 2, 1},  {3, 2, 2},  {4, 2, 2}, {5, 3, 2},
                                        {6, 3, 2},  {7, 3, 3}, {9, 3, 3}, {10, 4, 3}, {13, 4, 4}, {17, 5, 4}};
    for (const auto& [count, rows, columns] : cases) {
        const GridSchema grid = LayoutHelper::getLocationsInGridForNumberOfItems({{}, {300, 200}}, count);
        EXPECT_THAT(grid, testing::FieldsAre(testing::_, testing::SizeIs(rows * columns), rows, columns, testing::_))
            << count;
    }
}

// Left and right step to the previous and next point in the list, so the left of index 3, which
// starts the second row, is index 2 at the end of the first. Top and bottom step by a whole row.
// Where there is no such point, the point itself comes back.
TEST(Grid, NeighboursStopAtTheEdgesButRunOnAlongRows) {
    const GridSchema grid = LayoutHelper::getLocationsInGrid({{}, {90, 90}}, LayoutGrid::Plain, 3, 3);
    const auto around = [&](int index) {
        const Vec2 point = grid.points.at(static_cast<std::size_t>(index));
        return Points{LayoutHelper::getLeft(grid, point), LayoutHelper::getTop(grid, point),
                      LayoutHelper::getRight(grid, point), LayoutHelper::getBottom(grid, point)};
    };
    EXPECT_EQ(around(0), (Points{{15, 15}, {15, 45}, {45, 15}, {15, 15}}));
    EXPECT_EQ(around(3), (Points{{75, 15}, {15, 75}, {45, 45}, {15, 15}}));
    EXPECT_EQ(around(8), (Points{{45, 75}, {75, 75}, {75, 75}, {75, 45}}));

    constexpr Vec2 kElsewhere{1, 2};
    EXPECT_EQ(LayoutHelper::getTop(grid, kElsewhere), kElsewhere);
}

TEST(Grid, PlacesInARectangleGoClockwise) {
    constexpr Vec2 kOrigin{10, 20};
    EXPECT_EQ(LayoutHelper::getRectangleCenter(kOrigin, 40, 100).points, (Points{{60, 40}}));
    EXPECT_EQ(LayoutHelper::getRectangleSideCenters(kOrigin, 40, 100).points,
              (Points{{10, 40}, {60, 60}, {110, 40}, {60, 20}}));
    EXPECT_EQ(LayoutHelper::getRectangleVertices(kOrigin, 40, 100).points,
              (Points{{10, 20}, {10, 60}, {110, 60}, {110, 20}}));
    // The points are centres of a 20 x 10 box fitted into each corner, so the first is (10 + 10,
    // 20 + 5).
    const GridSchema corners = LayoutHelper::getRectangleCorners(kOrigin, 40, 100, {20, 10});
    EXPECT_EQ(corners.points, (Points{{20, 25}, {20, 55}, {100, 55}, {100, 25}}));
    EXPECT_EQ(corners.cellSize, (Size{100, 40}));
}

// The first measure is twice the shared area over the sum of both areas: for the 5 x 5 square
// inside, 2 * 25 / 125 is 40 percent. The second divides by the first rectangle alone, 25 / 100.
// Apart on both axes stays negative although the two gaps multiply to a positive 6, and a gap of 2
// with edges level on the other axis gives -2, not 0.
TEST(Overlap, IsTheSharedAreaAndNegativeWhenApart) {
    constexpr Rect kSquare{{}, {10, 10}};
    const struct {
        Rect other;
        float ofBoth;
        float ofSquare;
    } cases[] = {
        {kSquare, 100, 100},
        {{{5, 0}, {10, 10}}, 50, 50},
        {{{-5, -5}, {20, 20}}, 40, 100},
        {{{2, 2}, {5, 5}}, 40, 25},
        {{{10, 0}, {10, 10}}, 0, 0},
        {{{12, 0}, {10, 10}}, -20, -20},
        {{{12, 13}, {10, 10}}, -6, -6},
        {{{12, 10}, {10, 10}}, -2, -2},
        {{{30, 30}, {}}, 0, 0},
    };
    for (const auto& [other, ofBoth, ofSquare] : cases) {
        SCOPED_TRACE(testing::PrintToString(other));
        EXPECT_FLOAT_EQ(DomUtils::rectOverlapPercentage(kSquare, other), ofBoth);
        EXPECT_FLOAT_EQ(DomUtils::rectOverlapPercentage(other, kSquare), ofBoth);
        EXPECT_FLOAT_EQ(DomUtils::rectSrcOverlapPercentage(kSquare, other), ofSquare);
    }
    EXPECT_EQ(DomUtils::rectSrcOverlapPercentage({}, kSquare), 0);
}

using NodeMeasures = EngineTest;

// The scale counts: the large box is 20 x 20, so the shared 100 is 25 percent of its 400. Boxes
// start at the node's position, so from (20, 20) to (23, 24) the gaps are 3 and 4 and the distance
// 5. A missing node counts as very far away rather than as touching.
TEST_F(NodeMeasures, UseBoundingBoxes) {
    Engine::Node* small = Engine::Node::create();
    Engine::Node* large = Engine::Node::create();
    small->setContentSize({10, 10});
    large->setContentSize({10, 10});
    large->setScale(2);
    EXPECT_FLOAT_EQ(DomUtils::spriteOverlapPercentage(small, large), 40);
    EXPECT_FLOAT_EQ(DomUtils::spriteSrcOverlapPercentage(large, small), 25);
    EXPECT_EQ(DomUtils::distance(small, large), 0);
    small->setPosition({23, 24});
    EXPECT_FLOAT_EQ(DomUtils::distance(small, large), 5);

    EXPECT_EQ(DomUtils::spriteOverlapPercentage(small, nullptr), 0);
    EXPECT_EQ(DomUtils::spriteSrcOverlapPercentage(nullptr, small), 0);
    EXPECT_EQ(DomUtils::distance(nullptr, small), 2147483648.0F);
}

}  // namespace
}  // namespace ZanuApp::Common
