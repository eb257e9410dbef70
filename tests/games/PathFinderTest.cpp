#include <string>

#include <gmock/gmock.h>

#include "games/PathFinder.h"

namespace ZanuApp::Common {
namespace {

using Texts = std::vector<std::string>;

/// Each path as its cells, column first: "00 10 11".
Texts spelled(const PathFinder::Paths& paths) {
    Texts texts;
    for (const auto& path : paths) {
        std::string& text = texts.emplace_back();
        for (const auto [column, row] : path) {
            text += (text.empty() ? "" : " ") + std::to_string(column) + std::to_string(row);
        }
    }
    return texts;
}

TEST(PathFinder, ListsPathsInSearchOrderAndRefusesStepsBesideThePath) {
    const struct {
        MatrixElement size, start, end;
        Texts paths;
    } cases[] = {
        {{3, 3}, {1, 1}, {1, 1}, {"11"}},
        {{2, 2}, {0, 0}, {1, 1}, {"00 10 11", "00 01 11"}},
        {{2, 2}, {1, 1}, {0, 0}, {"11 01 00", "11 10 00"}},
        {{3, 2}, {0, 0}, {2, 0}, {"00 10 20", "00 01 11 21 20"}},
        {{2, 3}, {0, 0}, {0, 2}, {"00 10 11 12 02", "00 01 02"}},
        {{3, 3},
         {0, 0},
         {2, 2},
         {"00 10 20 21 22", "00 10 11 21 22", "00 10 11 12 22", "00 01 11 21 22", "00 01 11 12 22", "00 01 02 12 22"}},
        {{3, 3}, {-1, 0}, {2, 2}, {}},
        {{3, 3}, {0, 0}, {2, 3}, {}},
        {{-2, 3}, {0, 0}, {0, 0}, {}},
    };
    for (const auto& [size, start, end, paths] : cases) {
        EXPECT_EQ(spelled(PathFinder(size.column, size.row).getPath(start.column, start.row, end.column, end.row)),
                  paths);
    }
}

TEST(PathFinder, KeepsPathsWithinTheLengthBounds) {
    const std::string three = "00 10 20";
    const std::string five = "00 01 11 21 20";
    const std::string seven = "00 01 02 12 22 21 20";
    const struct {
        int min, max;
        Texts paths;
    } cases[] = {{3, 5, {three, five}},          {5, 7, {five, seven}}, {4, 4, {}},
                 {99, -1, {three, five, seven}}, {-1, 7, {}},           {4, -2, {five, seven}}};
    const PathFinder finder(3, 3);
    for (const auto& [min, max, paths] : cases) {
        EXPECT_EQ(spelled(finder.getPath(0, 0, 2, 0, min, max)), paths) << min << " to " << max;
    }
}

TEST(PathFinder, GoesOnFromAPathAlreadyBegun) {
    const PathFinder finder(3, 2);
    const PathFinder::Path begun{{0, 0}};
    EXPECT_EQ(spelled(finder.processNode(finder.getBottom({0, 0}), {2, 0}, begun)), Texts{"00 01 11 21 20"});
    EXPECT_EQ(spelled(finder.processNode(finder.getAt({0, 0}), {2, 0}, begun)), Texts{});
    EXPECT_EQ(spelled(finder.processNode(finder.getTop({0, 0}), {2, 0}, begun)), Texts{});
}

TEST(PathFinder, ResultsOutliveLaterCallsAndDisposal) {
    PathFinder finder(2, 1);
    const auto there = finder.getPath(0, 0, 1, 0);
    const auto back = finder.getPath(1, 0, 0, 0);
    finder.dispose();
    EXPECT_EQ(spelled(there), Texts{"00 10"});
    EXPECT_EQ(spelled(back), Texts{"10 00"});
    EXPECT_EQ(finder.getAt({0, 0}), nullptr);
}

}  // namespace
}  // namespace ZanuApp::Common
