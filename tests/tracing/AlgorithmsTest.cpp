/*
 * Pins down the tracing algorithms with small inputs whose results can be worked out by hand. The
 * tests follow a finger along a path, judge and score the finished stroke, and read points out of
 * images. Most use a fresh matcher or scorer for each check; where one is kept, the order of the
 * calls is part of what is tested.
 */
#include "support/engine/EngineTest.h"
#include "tracing/ImagePoints.h"
#include "tracing/PathMatcher.h"
#include "tracing/TraceScorer.h"
#include "tracing/TracingData.h"

namespace ZanuApp::Controls::Tracing {
namespace {

using Engine::Vec2;
using Band = PathMatcher::Band;
using Outcome = PathMatcher::Outcome;

/// Point i lies at (100 i, 0), so that no move is near two of them.
Points sparsePath(int count) {
    Points path;
    for (int i = 0; i < count; ++i) {
        path.push_back({100.0F * i, 0});
    }
    return path;
}

TEST(PathMatcher, MatchesOnlyInsideTheWindowAndNeverTheLastPoint) {
    const Points path = sparsePath(100);
    // From point 50 the window runs from 41 to 79, so touching 40 or 80 yields the nearest end.
    // From 1 it is cut off at 0, and from 90 it stops at 98 because 99 is the last point.
    const struct {
        int current, touched, nearest;
    } cases[] = {{50, 41, 41}, {50, 40, 41}, {50, 79, 79}, {50, 80, 79}, {1, 0, 0}, {90, 99, 98}};
    for (const auto [current, touched, nearest] : cases) {
        const auto match = PathMatcher().match(path, current, path[touched]);
        EXPECT_EQ(match.index, nearest);
        // A touch outside the window is a whole 100 units from the point it gets, which is too far
        // to be good.
        EXPECT_EQ(match.band, touched == nearest ? Band::Good : Band::Off);
    }
    EXPECT_EQ(PathMatcher().match(path, 1, {250, 0}).index, 2) << "the lower of two equally near";
    // A negative back window starts ahead of the current point: -1 leaves 50 out and gives 51.
    // With -40 it would start at 90, past the far end at 79, so nothing matches and the index is
    // -1.
    EXPECT_EQ(PathMatcher{.variableBackWindow = -1}.match(path, 50, path[50]).index, 51);
    EXPECT_EQ(PathMatcher{.variableBackWindow = -40}.match(path, 50, path[50]).index, -1);
}

TEST(PathMatcher, GoingBackNarrowsTheWindowUntilTheNextStepForwards) {
    const Points path = sparsePath(100);
    PathMatcher matcher;
    EXPECT_TRUE(matcher.moveTo(20));
    matcher.moveTo(19);
    matcher.moveTo(18);
    EXPECT_EQ(matcher.currentPathIndex, 20);
    // Point 0 lies far below the window, so the match shows the window's lower end. Two moves back
    // have drawn it in from 9 points behind to 7, which is 13.
    EXPECT_EQ(matcher.match(path, 20, path[0]).index, 13);
    // Point 20 was reached before, so this is no progress, yet it restores the full 9 points and
    // the lower end is 11 again.
    EXPECT_FALSE(matcher.moveTo(20));
    EXPECT_EQ(matcher.match(path, 20, path[0]).index, 11);
}

TEST(PathMatcher, JudgesAnEndedStroke) {
    // A last good point of 93 in 100 is enough by itself, even off the pattern. With 92 the
    // current point must be at least 95 and the finger on the pattern. Paths of one point or none
    // are never traced, whatever the state.
    const struct {
        int points, lastGood, current;
        bool onPattern;
        Outcome outcome;
    } cases[] = {{100, 93, 10, false, Outcome::Traced},    {100, 92, 95, true, Outcome::Traced},
                 {100, 92, 94, true, Outcome::Unfinished}, {100, 92, 95, false, Outcome::EndedOffPath},
                 {1, 0, 1, true, Outcome::EndedOffPath},   {0, 0, 1, true, Outcome::EndedOffPath},
                 {1, 0, 0, false, Outcome::Unfinished},    {0, 0, 0, false, Outcome::Unfinished}};
    for (const auto [points, lastGood, current, onPattern, outcome] : cases) {
        const PathMatcher matcher{.currentPathIndex = current, .lastGoodPathIndex = lastGood, .onPattern = onPattern};
        EXPECT_EQ(matcher.judge(sparsePath(points)), outcome) << points << " " << lastGood << " " << current;
    }
}

TEST(TraceGeometry, TheControlPointLiesAsFarBehindAsTheMoveIsLong) {
    const Points stroke{{0, 0}, {4, 0}, {8, 0}, {10, 0}};
    // The points lie 10, 6, 2 and 0 from the end. For a move of 7 the nearest is 6, and for 4 both
    // 6 and 2 are off by 2.
    EXPECT_EQ(findPointBehind(stroke, stroke.back(), 7, 6), (Vec2{4, 0}));
    EXPECT_EQ(findPointBehind(stroke, stroke.back(), 4, 6), (Vec2{8, 0})) << "the later of two equally good";
    // The best match for 50 would be the first point, but a reach of 2 stops two points before the
    // last.
    EXPECT_EQ(findPointBehind(stroke, stroke.back(), 50, 2), (Vec2{4, 0})) << "no further back than its reach";
    EXPECT_EQ(findPointBehind(Points{{5, 5}}, {5, 5}, 1, 6), Vec2{});
}

TEST(TraceGeometry, ThinningMeasuresFromTheLastPointKept) {
    // 0.1 is dropped, 0.2 is far enough from 0, and 0.3 is only 0.1 from 0.2. Measured from its
    // neighbour, 0.2 would be dropped as well. The last point equals the first but is kept, as
    // only the previous kept point counts.
    EXPECT_EQ(deleteClosePointsInSequence(Points{{0, 0}, {0.1F, 0}, {0.2F, 0}, {0.3F, 0}, {0, 0}}),
              (Points{{0, 0}, {0.2F, 0}, {0, 0}}));
}

TEST(TraceScorer, CostsTheCheapestAlignment) {
    // The third number is the direction of the step that led to the point, in tens of degrees:
    // straight up is 9 and left is 18. The first point has no step and gets 0.
    EXPECT_EQ(convertToAngleSequence(Points{{1, 1}, {1, 5}, {0, 5}}),
              (AngleSequence{{1, 1, 0}, {1, 5, 9}, {0, 5, 18}}));

    // The first two elements both align with (0, 0, 0), at costs 0 and 3; the last pair costs 5.
    TraceScorer scorer;
    // The total of 8 is divided by the two lengths together, 3 + 2.
    EXPECT_FLOAT_EQ(scorer.computeDTWValue({{0, 0, 0}, {0, 0, 3}, {20, 3, 4}}, {{0, 0, 0}, {20, 0, 0}}), 8.0F / 5);
    // `DTW` takes counts of elements and reads what the call above worked out, so it has to come
    // after it.
    EXPECT_FLOAT_EQ(scorer.DTW(3, 2), 8);
    EXPECT_FLOAT_EQ(scorer.DTW(30, 20), 8) << "no further than what was measured";
}

TEST(TraceScorer, ForgivesAShiftOnItsGridButNotAnotherShape) {
    const Points path{{0, 0}, {10, 0}, {10, 10}};
    const auto scoreShifted = [&](Vec2 by) {
        return TraceScorer().score(Points{path[0] + by, path[1] + by, path[2] + by}, path);
    };
    EXPECT_EQ(scoreShifted({0, 0}), 0);
    // The reach differs by direction: 150 to the left is forgiven, but to the right 125 is and 150
    // is not.
    EXPECT_EQ(scoreShifted({-150, 50}), 0);
    EXPECT_EQ(scoreShifted({125, -50}), 0);
    EXPECT_GT(scoreShifted({150, 0}), 5);
    // The same points in the opposite order are another stroke, so their order counts and not only
    // their places.
    EXPECT_GT(TraceScorer().score(Points(path.rbegin(), path.rend()), path), 5);
    // An empty side gets this score even when both are empty, so that no stroke at all never looks
    // like a perfect one.
    EXPECT_EQ(TraceScorer().score({}, path), 10000);
    EXPECT_EQ(TraceScorer().score(path, {}), 10000);
    EXPECT_EQ(TraceScorer().score({}, {}), 10000);
}

TEST(ImagePoints, ColoursCarryPointsColumnByColumnUpToTheFirstBlack) {
    // Each coordinate is cut to a whole number of 12 bits. Red holds the upper 8 bits of x, 100 /
    // 16 = 6. Green holds the lower 4 of x and the upper 4 of y, 4 * 16 + 0 = 64. Blue holds the
    // rest of y, 200.
    EXPECT_EQ(getColorFromxy({100.9F, 200.9F}), (Engine::Color3{6, 64, 200}));

    // 4095 is the largest value that 12 bits hold. None of these points is (0, 0), whose colour
    // would be the black that ends the list.
    const Points points{{100, 200}, {4095, 0}, {15, 4095}, {17, 257}};
    Engine::Image image(2, 2, false);
    for (int i = 0; i < 4; ++i) {
        // `i / 2` is the column and `i % 2` the row, so the points fill the left column first.
        image.setPixel(i / 2, i % 2, Engine::withAlpha(getColorFromxy(points[i])));
    }
    EXPECT_EQ(getPointsFromImageTest(image), points);
    image.setPixel(1, 0, Engine::withAlpha(Engine::kBlack));
    // The black pixel comes third in that order, so the fourth point is dropped although its pixel
    // still has its colour.
    EXPECT_EQ(getPointsFromImageTest(image), (Points{points[0], points[1]}));

    writePointsInImage(image);
    EXPECT_EQ(image.pixel(1, 1), (Engine::Color4{220, 230, 245, 255}));
}

TEST(ImagePoints, TrainingPointsAreThePixelsWithRedCountedFromTheBottom) {
    Engine::Image image(3, 2, Engine::Color4{0, 255, 255, 255});
    // A red of 1 is enough, even with alpha 0, while the background has no red and does not count.
    image.setPixel(2, 0, {1, 0, 0, 0});
    image.setPixel(1, 1, {255, 0, 0, 255});
    // Here the pixels are read row by row. Pixel (2, 0) becomes (2 / 2, (2 - 0) / 2) = (1, 1), and
    // (1, 1) becomes (0.5, 0.5), so the bottom row counts as 1 and not 0.
    EXPECT_EQ(getPointsFromImageTrain(image, 2), (Points{{1, 1}, {0.5F, 0.5F}}));
}

TEST(TracingData, NamesTheLetterOfAnImage) {
    // Only the last dot after the last slash starts the extension, so "b.c" does no harm and
    // "A.x.png" keeps its first dot. Unlike `std::filesystem::path::stem`, ".png" gives an empty
    // name.
    const std::pair<const char*, const char*> cases[] = {{"letters/A.png", "A"}, {"a/b.c/d.png", "d"}, {"dir/.png", ""},
                                                         {"dir/A", "A"},         {"A.x.png", "A.x"},   {"", ""}};
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(getFileNameFromPath(path), name) << path;
    }
}

}  // namespace
}  // namespace ZanuApp::Controls::Tracing
