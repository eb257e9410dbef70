#pragma once

#include <utility>

#include "coloring/pixels/FloodFillUtilities.h"

namespace ZanuApp::Common {

/// A place that a fill is meant to reach.
struct FloodFillCoordSchema {
    Coordinate coordinate;
};

/// The flood fill for a sprite's picture, which leaves what is transparent alone.
class SpriteFillUtils : private FloodFillUtilities {
public:
    using FloodFillUtilities::Stack;
    using SeedCoordinates = std::vector<const FloodFillCoordSchema*>;

    static constexpr int kNoMatch = 10001;

    /// The records stay the caller's.
    SpriteFillUtils(std::uint8_t* pixels, unsigned height, unsigned width, SeedCoordinates seeds = {})
        : FloodFillUtilities(pixels, height, width), seedCoordinates_(std::move(seeds)) {}

    /// False, with nothing painted, for a seed that is transparent or outside the image.
    bool floodFill(Coordinate seed, Engine::Color4 color);
    /// A fill that answers with a sound, and is taken back unless a match has been set. True when it stays and the
    /// seed was white. It refuses a seed that is black, not opaque or outside the image.
    bool floodFillWithCoordinates(Coordinate seed, Engine::Color4 color);

    bool seedRejected() const { return seedRejected_; }
    const SeedCoordinates& seedCoordinates() const { return seedCoordinates_; }
    /// Which of the seed coordinates the child has found. No fill works that out by itself.
    void setMatchedIndex(int index) { matchedIndex_ = index; }

    using FloodFillUtilities::eastOf;
    using FloodFillUtilities::getColor;
    using FloodFillUtilities::GreedyPaintHorizontalDirection;
    using FloodFillUtilities::processVerticalParallelLineOfCurrentPointToQueue;
    using FloodFillUtilities::pushRelativeHorizotalOfCurrentXInQueueNonGreedy;
    static Coordinate westOf(Coordinate pixel) { return {pixel.x - 1, pixel.y}; }
    void pushNorthHorizotalOfCurrentXInQueueNonGreedy(Coordinate west, Coordinate east, Stack& stack) const {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(west, east, stack, -1);
    }
    void pushSouthHorizotalOfCurrentXInQueueNonGreedy(Coordinate west, Coordinate east, Stack& stack) const {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(west, east, stack, 1);
    }

private:
    SeedCoordinates seedCoordinates_;
    bool seedRejected_ = false;
    int matchedIndex_ = kNoMatch;
};

}  // namespace ZanuApp::Common
