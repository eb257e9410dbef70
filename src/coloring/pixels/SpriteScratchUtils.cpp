/*
 * Works on pixels in place, reaching them by byte offsets from the row width and three or four
 * bytes per pixel. Whole-image passes share one visitor, while scratching and the search for dark
 * pixels share one clipped disc. Tracing samples the buffer, writes marks into it and then sweeps
 * it to collect them, so the picture differs afterwards.
 */
#include "coloring/pixels/SpriteScratchUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "coloring/pixels/OutlineWalk.h"

namespace ZanuApp::Common {
namespace {

using Coordinates = SpriteScratchUtils::Coordinates;
using Points = SpriteScratchUtils::Points;
using Wide = std::int64_t;

constexpr int kColorBytes = 3;
constexpr int kScratchRadius = 25;
constexpr int kDetectionRadius = 6;
constexpr int kLightestDark = 49;

constexpr int kDarkestTrace = 191;
constexpr int kLightestTrace = 209;
constexpr int kLongestCrawl = 10;
constexpr int kSampleStride = 2;
// Both values lie below `kDarkestTrace`, so a marked pixel no longer counts as trace and ends a
// later crawl that reaches it.
constexpr std::uint8_t kMarkRed = 85;
constexpr std::uint8_t kMarkGreen = 68;

constexpr double kPixelsPerCurveStep = 2;
constexpr double kFewestCurveSteps = 2;
constexpr double kMostCurveSteps = 128;

bool hasChannelsBetween(const std::uint8_t* pixel, int lowest, int highest) {
    return std::all_of(pixel, pixel + kColorBytes,
                       [=](int channel) { return channel >= lowest && channel <= highest; });
}

bool isTrace(const std::uint8_t* pixel) {
    return hasChannelsBetween(pixel, kDarkestTrace, kLightestTrace);
}

Points toPoints(const Coordinates& pixels) {
    Points points;
    for (const auto [x, y] : pixels) {
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

// The sum is formed in 64 bits so that large coordinates cannot overflow. The shift rounds down
// below zero too: -3 and 0 give -2.
Coordinate middleOf(Coordinate first, Coordinate second) {
    return {static_cast<int>((Wide{first.x} + second.x) >> 1), static_cast<int>((Wide{first.y} + second.y) >> 1)};
}

/// A quadratic curve, in whole numbers so that rounding cannot push a point into the pixel before.
void appendCurve(Coordinates& curve, Coordinate from, Coordinate control, Coordinate to) {
    const double length = std::hypot(Wide{to.x} - from.x, Wide{to.y} - from.y);
    // Ends 20 pixels apart take 10 steps and add 11 points. The lower limit keeps `steps` from
    // being zero in the division below, even when both ends coincide.
    const auto steps = static_cast<Wide>(std::clamp(length / kPixelsPerCurveStep, kFewestCurveSteps, kMostCurveSteps));
    for (Wide done = 0; done <= steps; ++done) {
        const Wide left = steps - done;
        const auto blend = [&](int start, int middle, int end) {
            // The three weights add up to `steps * steps`, so the curve starts exactly at `from`
            // and finishes exactly at `to`.
            return static_cast<int>((start * left * left + middle * left * done * 2 + end * done * done) /
                                    (steps * steps));
        };
        curve.push_back({blend(from.x, control.x, to.x), blend(from.y, control.y, to.y)});
    }
}

}  // namespace

std::ptrdiff_t SpriteScratchUtils::offsetOf(Coordinate pixel) const {
    return (static_cast<std::ptrdiff_t>(pixel.y) * width_ + pixel.x) * bytesPerPixel();
}

template <class Visit>
void SpriteScratchUtils::forEachPixel(int stride, Visit visit) const {
    for (int y = 0; y < height_; y += stride) {
        for (int x = 0; x < width_; x += stride) {
            visit(Coordinate{x, y}, at({x, y}));
        }
    }
}

/// The pixels of the image that are nearer than `radius`, row by row.
Coordinates SpriteScratchUtils::disc(Coordinate centre, int radius) const {
    Coordinates pixels;
    for (Wide down = -radius; down < radius; ++down) {
        for (Wide across = -radius; across < radius; ++across) {
            const Wide x = centre.x + across;
            const Wide y = centre.y + down;
            // The strict comparison makes a radius of 6 reach 5 pixels along the axes. Clipping
            // here lets the centre lie near or beyond an edge.
            if (across * across + down * down < radius * radius && x >= 0 && y >= 0 && x < width_ && y < height_) {
                pixels.push_back({static_cast<int>(x), static_cast<int>(y)});
            }
        }
    }
    return pixels;
}

int SpriteScratchUtils::transformToGrayScale() {
    int changed = 0;
    forEachPixel(1, [&](Coordinate, std::uint8_t* pixel) {
        if (isVisible(pixel)) {
            // The weights add up to 11/16, so the sum fits a byte: white becomes 31 + 127 + 15 =
            // 173.
            std::memset(pixel, pixel[0] / 8 + pixel[1] / 2 + pixel[2] / 16, kColorBytes);
            ++changed;
        }
    });
    return changed;
}

std::uint8_t* SpriteScratchUtils::transformToShadow(Engine::Color4 color) {
    forEachPixel(1, [&](Coordinate, std::uint8_t* pixel) {
        if (isVisible(pixel)) {
            std::memcpy(pixel, &color, kColorBytes);
        }
    });
    return pixels_;
}

std::uint8_t* SpriteScratchUtils::scratch(Coordinate point, const std::uint8_t* source) {
    for (const Coordinate pixel : disc(point, kScratchRadius)) {
        std::memcpy(at(pixel), source + offsetOf(pixel), kColorBytes);
    }
    return pixels_;
}

std::uint8_t* SpriteScratchUtils::scratch(const Coordinates& points, const std::uint8_t* source) {
    for (const Coordinate point : getSmoothPoints(points)) {
        scratch(point, source);
    }
    return pixels_;
}

Coordinates SpriteScratchUtils::getSmoothPoints(const Coordinates& points, int window) {
    const int count = static_cast<int>(points.size());
    if (count <= 2) {
        return points;
    }
    Coordinates curve;
    // Each pass rounds one corner, between the middles of the two segments that meet there. With 5
    // points, a window of 3 starts at `last` = 4 and bends round `points[3]` alone, while a window
    // of 5 starts at 2 and gives three curves. The clamp keeps `last - 2` from falling below zero.
    for (int last = count + 2 - std::clamp(window, 2, count); last < count; ++last) {
        const Coordinate corner = points[last - 1];
        appendCurve(curve, middleOf(points[last - 2], corner), corner, middleOf(corner, points[last]));
    }
    return curve;
}

Points SpriteScratchUtils::getSmoothedScratchPoints(const Coordinates& points, const std::uint8_t* /*unused*/) {
    return points.empty() ? Points() : toPoints({points.back()});
}

const Coordinates& SpriteScratchUtils::generateTracePath(Points& path) {
    const int columns = width_ / kCellSide;
    const int rows = height_ / kCellSide;
    traceGrid_.assign(static_cast<std::size_t>(columns) * rows, kNowhere);
    forEachPixel(kSampleStride, [&](Coordinate sample, const std::uint8_t* pixel) {
        if (!isTrace(pixel) || !isVisible(pixel)) {
            return;
        }
        const Coordinate centre = strokeCentreAt(sample);
        const Coordinate cell{sample.x / kCellSide, sample.y / kCellSide};
        if (cell.x < columns && cell.y < rows) {
            // A later sample in the same cell replaces the earlier centre. Edge strips narrower
            // than a cell have no entry: at width 50 there are 2 columns, so a sample at x = 45 is
            // marked in the buffer only.
            traceGrid_[cell.y * columns + cell.x] = centre;
        }
        at(centre)[0] = kMarkRed;
        at(centre)[1] = kMarkGreen;
    });
    // Several samples can share a centre, so a separate pass gathers the marks and meets each
    // pixel once.
    forEachPixel(1, [&](Coordinate place, const std::uint8_t* pixel) {
        if (pixel[0] == kMarkRed && pixel[1] == kMarkGreen) {
            tracePixels_.push_back(place);
        }
    });

    // Erasing from a copy leaves the grid's row and column positions intact.
    Coordinates centres = traceGrid_;
    std::erase(centres, kNowhere);
    path = toPoints(centres);
    return traceGrid_;
}

Coordinate SpriteScratchUtils::strokeCentreAt(Coordinate sample) const {
    const auto crawl = [&](int pixelStep) { return crawlSegmentWidth(at(sample), pixelStep * bytesPerPixel()); };
    // A crawl by bytes would run on into the next row.
    const int left = std::min(crawl(-1), sample.x + 1);
    const int right = std::min(crawl(1), width_ - sample.x);
    // Both crawls count the sample, which cancels out: at x = 10, 4 to the left and 7 to the right
    // give 10 + 3 / 2 = 11. Steps of whole rows stay in their column, so the vertical crawls need
    // no such limit.
    return {sample.x + (right - left) / 2, sample.y + (crawl(width_) - crawl(-width_)) / 2};
}

Points SpriteScratchUtils::getSmoothedTracePoints(const Coordinates& points, const std::uint8_t* /*unused*/) {
    Points path;
    // Runs before `points` is looked at, so the buffer is marked even when the answer is empty.
    generateTracePath(path);
    return points.empty() ? Points() : toPoints(tracePixels_);
}

int SpriteScratchUtils::crawlSegmentWidth(const std::uint8_t* pixel, int step) const {
    const std::ptrdiff_t lastPixel = offsetOf({width_ - 1, height_ - 1});
    int count = 0;
    // The bounds are tested before `isTrace` reads the pixel, so the order of these conditions
    // matters.
    for (std::ptrdiff_t offset = pixel - pixels_;
         count < kLongestCrawl && offset >= 0 && offset <= lastPixel && isTrace(pixels_ + offset); offset += step) {
        ++count;
    }
    return count;
}

bool SpriteScratchUtils::detectTrace(Coordinate point, Coordinate& found) const {
    const Coordinates near = disc(point, kDetectionRadius);
    // The disc is listed row by row, so this finds the topmost dark pixel, not the one nearest to
    // `point`.
    const auto dark = std::ranges::find_if(near, [this](Coordinate pixel) {
        return isVisible(at(pixel)) && hasChannelsBetween(at(pixel), 0, kLightestDark);
    });
    found = dark == near.end() ? kNowhere : *dark;
    return dark != near.end();
}

Points SpriteScratchUtils::generateBoundaryPath() const {
    return hasAlpha_ ? toPoints(walkOutline(pixels_, height_, width_)) : Points();
}

}  // namespace ZanuApp::Common
