/*
 * Checks in-place painting on raw pixel buffers: flood fills, scratching, trace detection and
 * boundary walks. Small images are painted in code, wrapped by a helper that hands over the
 * image's own memory, and compared with the same image afterwards, so a result is judged by its
 * pixels as well as by its return value. The fills are also measured against a slow reference fill
 * on random images. The fixture tests launch the app first, because they look at the sound effects
 * played as well.
 */
#include <algorithm>
#include <climits>
#include <random>

#include "coloring/pixels/SpriteFillUtils.h"
#include "coloring/pixels/SpriteScratchUtils.h"
#include "support/app/AppTest.h"
#include "support/engine/PaintImage.h"

namespace {

using namespace ZanuApp::Common;
using Engine::Color4;
using Engine::Image;
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Coordinates = SpriteScratchUtils::Coordinates;

constexpr Color4 kClear{};
constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kRed{255, 0, 0, 255};
// One step of alpha away from kRed, so a comparison that ignores alpha would take the two for the
// same colour.
constexpr Color4 kFaintRed{255, 0, 0, 254};
constexpr Color4 kTrace{200, 200, 200, 255};

Image rowOf(const std::vector<Color4>& colors) {
    return paintImage(static_cast<int>(colors.size()), 1, [&](int x, int) { return colors[x]; });
}

// Reference fill with an explicit stack and four neighbours, so areas that touch just at a corner
// stay separate. The seed must lie inside the image, since its colour is read before any bounds
// check.
Image naivelyFilled(Image image, Coordinate seed, Color4 color) {
    const Color4 former = image.pixel(seed.x, seed.y);
    // Without the test for an equal colour the loop would not end: a repainted pixel would still
    // match the former colour and push its neighbours again.
    for (Coordinates waiting{seed}; !waiting.empty() && former != color;) {
        const auto [x, y] = waiting.back();
        waiting.pop_back();
        if (image.contains(x, y) && image.pixel(x, y) == former) {
            image.setPixel(x, y, color);
            waiting.insert(waiting.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
    return image;
}

// The fill works on the image's memory, so the image must outlive it. Height comes before width
// here, the reverse of the order in Image's constructor.
template <class Fill>
Fill fillOver(Image& image) {
    return Fill(image.data(), image.height(), image.width());
}

SpriteScratchUtils scratcherOver(Image& image) {
    return {image.data(), image.height(), image.width(), image.hasAlpha()};
}

TEST(FloodFill, AgreesWithANaiveFillOnRandomImages) {
    constexpr std::array kColors{kRed, kFaintRed, kWhite, kClear};
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 1500; ++round) {
        // The percentage of pixels drawn at random rather than red. Low values give large plain
        // areas, high ones ragged borders and small islands.
        const int noise = std::array{1, 5, 25, 55}[round % 4];
        const Image before = paintImage(1 + below(70), 1 + below(24),
                                        [&](int, int) { return below(100) < noise ? kColors[below(4)] : kRed; });
        const Coordinate seed{below(before.width()), below(before.height())};
        const Color4 color = kColors[below(4)];
        const Image expected = naivelyFilled(before, seed, color);

        Image image = before;
        ASSERT_TRUE(fillOver<FloodFillUtilities>(image).floodFill(seed, color));
        ASSERT_TRUE(image == expected) << "round " << round;

        image = before;
        // The two classes differ on a transparent seed: FloodFillUtilities paints it and returns
        // true, while SpriteFillUtils returns false and must leave the image as it was.
        const bool visible = before.pixel(seed.x, seed.y) != kClear;
        ASSERT_EQ(fillOver<SpriteFillUtils>(image).floodFill(seed, color), visible);
        ASSERT_TRUE(image == (visible ? expected : before)) << "round " << round;
    }
}

TEST(FloodFill, SeedsOutsideTheImagePaintNothing) {
    Image image(3, 2, kWhite);
    // {3, 0} and {0, 2} lie one step past the right and bottom edges. The integer limits catch
    // arithmetic done on a seed before its bounds are checked.
    for (const Coordinate seed : Coordinates{{3, 0}, {0, 2}, {-1, 1}, {0, -1}, {INT_MAX, INT_MIN}}) {
        // True here does not mean that something was painted, as the unchanged image below shows.
        EXPECT_TRUE(fillOver<FloodFillUtilities>(image).floodFill(seed, kRed));
        EXPECT_FALSE(fillOver<SpriteFillUtils>(image).floodFill(seed, kRed));
    }
    EXPECT_TRUE(image == Image(3, 2, kWhite));
}

using GuardedFill = AppTest;

TEST_F(GuardedFill, RefusesBadSeedsInSilence) {
    launchOnBlankPage();
    const Image before = rowOf({kBlack, kFaintRed, kWhite});
    // In turn: a black pixel, one that differs from the fill colour just in alpha, one past the
    // right edge and one above the top.
    for (const Coordinate seed : Coordinates{{0, 0}, {1, 0}, {3, 0}, {2, -1}}) {
        Image image = before;
        auto fill = fillOver<SpriteFillUtils>(image);
        EXPECT_FALSE(fill.floodFillWithCoordinates(seed, kRed));
        EXPECT_TRUE(fill.seedRejected());
        EXPECT_TRUE(image == before);
    }
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_F(GuardedFill, TakesBackOnlyItsOwnPixelsUnlessThereIsAMatch) {
    launchOnBlankPage();
    Image image = rowOf({kWhite, kWhite, kRed, kWhite});
    auto fill = fillOver<SpriteFillUtils>(image);
    EXPECT_FALSE(fill.floodFillWithCoordinates({0, 0}, kRed));
    // The red pixel at index 2 touches the filled pair. Undoing the fill by turning all connected
    // red back to white would whiten it too, so the pixels painted by this call have to be told
    // apart.
    EXPECT_TRUE(image == rowOf({kWhite, kWhite, kRed, kWhite}));

    fill.setMatchedIndex(0);
    EXPECT_TRUE(fill.floodFillWithCoordinates({0, 0}, kRed));
    // The last white pixel stays, because the red one at index 2 separates it from the seed.
    EXPECT_TRUE(image == rowOf({kRed, kRed, kRed, kWhite}));
    // Covers both calls together, in order.
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("voice_a_aa.mp3"), EndsWith("effect_water_drop.mp3")));
}

TEST(Scratch, GreyAndShadowKeepAlphaAndSkipWhatIsTransparent) {
    constexpr Color4 kHidden{9, 9, 9, 0};
    Image image = rowOf({kWhite, kHidden, kFaintRed});
    // The result counts the pixels changed, so the transparent one is left out.
    EXPECT_EQ(scratcherOver(image).transformToGrayScale(), 2);
    EXPECT_TRUE(image == rowOf({{173, 173, 173, 255}, kHidden, {31, 31, 31, 254}}));
    // The shadow's own alpha of 4 is ignored: each visible pixel keeps its 255 or 254.
    scratcherOver(image).transformToShadow({1, 2, 3, 4});
    EXPECT_TRUE(image == rowOf({{1, 2, 3, 255}, kHidden, {1, 2, 3, 254}}));

    Image rgb(2, 2, false);
    // Without an alpha channel no pixel can count as transparent, so all four are changed.
    EXPECT_EQ(scratcherOver(rgb).transformToGrayScale(), 4);
}

TEST(Scratch, RevealsDiscsInsideTheImage) {
    const Image hidden(100, 40, kFaintRed);
    Image image(100, 40, kWhite);
    scratcherOver(image).scratch(Coordinates{{0, 0}, {99, 39}}, hidden.data());
    scratcherOver(image).scratch(Coordinate{INT_MAX, INT_MIN}, hidden.data());
    // Just under 25 squared, so a pixel exactly 25 away is outside: (24, 6) gives 612 and is
    // revealed, (24, 7) gives 625 and is not.
    const auto near = [](int across, int down) { return across * across + down * down <= 624; };
    // The hidden picture has alpha 254 but the revealed pixels are expected at 255, so its colour
    // is taken without its alpha.
    EXPECT_TRUE(image ==
                paintImage(100, 40, [&](int x, int y) { return near(x, y) || near(99 - x, 39 - y) ? kRed : kWhite; }));
}

TEST(Scratch, SmoothsTheNewestPoints) {
    const Coordinates line{{0, 0}, {10, 0}, {20, 0}};
    // Runs from the midpoint of the first segment, 5, to that of the second, 15, in steps of 2.
    const Coordinates curve{{5, 0}, {7, 0}, {9, 0}, {11, 0}, {13, 0}, {15, 0}};
    EXPECT_EQ(SpriteScratchUtils::getSmoothPoints(line), curve);
    EXPECT_EQ(SpriteScratchUtils::getSmoothPoints(line, INT_MAX), curve);
    // The three newest points decide the curve, so the far-off first one changes nothing.
    EXPECT_EQ(SpriteScratchUtils::getSmoothPoints({{90, 90}, {0, 0}, {10, 0}, {20, 0}}), curve);
    EXPECT_THAT(SpriteScratchUtils::getSmoothPoints(line, INT_MIN), IsEmpty());
    // The midpoints -1.5 and 1.5 become -2 and 1: halves round down, not towards zero.
    EXPECT_EQ(SpriteScratchUtils::getSmoothPoints({{-3, 0}, {0, 0}, {0, 3}}), (Coordinates{{-2, 0}, {0, 0}, {0, 1}}));
    // The midpoints (450, 0) and (900, 450) are about 636 apart, yet there are 128 steps, so long
    // curves get wider spacing than the 2 above.
    EXPECT_EQ(SpriteScratchUtils::getSmoothPoints({{0, 0}, {900, 0}, {900, 900}}).size(), 129U);
    EXPECT_THAT(SpriteScratchUtils::getSmoothedScratchPoints(line), ElementsAre(Vec2{20, 0}));
}

TEST(Scratch, DetectsDarkPixelsNearerThanSix) {
    Image image(20, 20, kWhite);
    image.setPixel(10, 2, {49, 49, 49, 255});
    // All its channels are zero, but a transparent pixel must not pass for a dark one, even next
    // to the point searched from.
    image.setPixel(10, 8, kClear);
    Coordinate found;
    EXPECT_TRUE(scratcherOver(image).detectTrace({10, 7}, found));
    EXPECT_EQ(found, (Coordinate{10, 2}));
    // The dark pixel is now exactly 6 away, which is too far. A failed search also overwrites the
    // earlier find.
    EXPECT_FALSE(scratcherOver(image).detectTrace({10, 8}, found));
    EXPECT_EQ(found, SpriteScratchUtils::kNowhere);
}

TEST(Scratch, TracePathRunsAlongTheMiddleOfAStroke) {
    for (const bool hasAlpha : {true, false}) {
        Image image = paintImage(
            45, 65, [](int x, int) { return x >= 26 && x <= 32 ? kTrace : kWhite; }, hasAlpha);
        auto scratcher = scratcherOver(image);
        SpriteScratchUtils::Points path;
        // The grid has two columns and three rows. The stroke lies in the right column, so the
        // even entries are empty and the path holds one point a row.
        const Coordinates grid = scratcher.generateTracePath(path);
        ASSERT_EQ(grid.size(), 6U);
        ASSERT_EQ(path.size(), 3U);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid[2 * row], SpriteScratchUtils::kNowhere);
            EXPECT_NEAR(path[row].x, 29, 2);
            EXPECT_NEAR(path[row].y, 20 * row + 18, 5);
        }
        // Read from the same scratcher, since the trace pixels are state that generateTracePath
        // leaves behind.
        const std::size_t marks = scratcher.tracePixels().size();
        EXPECT_GE(scratcher.getSmoothedTracePoints({{0, 0}}).size(), 2 * marks);
    }
}

TEST(Scratch, CrawlsStopAtTheEdges) {
    Image image(3, 12, kTrace);
    auto scratcher = scratcherOver(image);
    // The step is in bytes: a row of three pixels takes 12, so -12 goes up, 4 goes right and 12
    // goes down. From row 1 upwards there are two pixels before the edge.
    EXPECT_EQ(scratcher.crawlSegmentWidth(image.row(1), -12), 2);
    EXPECT_EQ(scratcher.crawlSegmentWidth(image.row(11), 4), 3);
    // Twelve rows are available, but a crawl stops counting at 10.
    EXPECT_EQ(scratcher.crawlSegmentWidth(image.row(0), 12), 10);

    SpriteScratchUtils::Points path;
    // The image is too small to yield a grid, yet trace pixels are still collected.
    EXPECT_THAT(scratcher.generateTracePath(path), IsEmpty());
    EXPECT_THAT(scratcher.tracePixels(), testing::Contains(Coordinate{1, 4}));
}

TEST(Scratch, BoundaryWalkGoesRoundADisc) {
    const auto discOf = [](float radius) {
        return paintImage(81, 81,
                          [=](int x, int y) { return Vec2(x - 40, y - 40).length() <= radius ? kRed : kClear; });
    };
    Image large = discOf(30.5F);
    const auto path = scratcherOver(large).generateBoundaryPath();
    ASSERT_GT(path.size(), 150U);
    // The leftmost pixel of the disc: (10, 40) is 30 from the centre, within 30.5, and (9, 40) is
    // 31.
    EXPECT_EQ(path[0], (Vec2{10, 40}));
    EXPECT_EQ(path[1], (Vec2{10, 41}));
    EXPECT_LT(path.back().distanceTo(path.front()), 2);
    EXPECT_TRUE(std::ranges::all_of(path, [](Vec2 point) { return point.distanceTo({40, 40}) > 28; }));

    Image small = discOf(5.5F);
    // On a small disc the walk gives back just its starting point.
    EXPECT_THAT(scratcherOver(small).generateBoundaryPath(), ElementsAre(Vec2{35, 40}));
}

TEST(Scratch, BoundaryWalkEndsInsideAnyImage) {
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        // Round 0 gives an image without pixels. The share of red goes from none, when round % 8
        // is 0, to every pixel, when it is 7.
        Image image =
            paintImage(round % 41, round % 37, [&](int, int) { return random() % 7 < round % 8U ? kRed : kClear; });
        for (const auto [x, y] : scratcherOver(image).generateBoundaryPath()) {
            ASSERT_TRUE(image.contains(x, y) && image.pixel(x, y) == kRed);
        }
    }
}

}  // namespace
