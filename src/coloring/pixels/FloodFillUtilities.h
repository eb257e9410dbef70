#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "coloring/pixels/Coordinate.h"
#include "engine/base/Color.h"

namespace ZanuApp::Common {

/// A pixel from which a run is to be painted.
struct FillQueueElement {
    int x = 0;
    int y = 0;
    /// The row of the run that found it; -1 for the seed.
    int parentY = -1;

    constexpr bool operator==(const FillQueueElement&) const = default;
};

/// A painted run, both ends included.
struct HorizontalSegment {
    Coordinate east;
    Coordinate west;
};

/// Repaints the pixels of one exact colour that are joined to a seed by their sides, a run of a row at a time. The
/// buffer stays the caller's: RGBA, top row first.
class FloodFillUtilities {
public:
    using Stack = std::vector<FillQueueElement>;
    /// For each row, the run painted last.
    using SegmentMap = std::vector<std::optional<HorizontalSegment>>;

    FloodFillUtilities() = default;
    FloodFillUtilities(std::uint8_t* pixels, unsigned height, unsigned width)
        : pixels_(pixels), width_(static_cast<int>(width)), height_(static_cast<int>(height)) {}

    /// Always true. A seed outside the image paints nothing.
    bool floodFill(Coordinate seed, Engine::Color4 color);

    /// The pixel must lie inside.
    Engine::Color4 getColor(Coordinate pixel) const;
    static Coordinate eastOf(Coordinate pixel) { return {pixel.x + 1, pixel.y}; }

    // The steps of a fill, which work with the colours of the latest. A step or a direction is -1 or 1.

    /// Paints from `start` for as long as pixels match. Answers the last one painted, or the one before `start`.
    Coordinate GreedyPaintHorizontalDirection(Coordinate start, int step);
    /// Scans the row beside a painted run, except where that row's last run shows that there is nothing to find.
    void processVerticalParallelLineOfCurrentPointToQueue(const FillQueueElement& current, Coordinate west,
                                                          Coordinate east, Stack& stack, const SegmentMap& segments,
                                                          int direction) const;
    /// Pushes the first pixel of each matching stretch of the row beside a run.
    void pushRelativeHorizotalOfCurrentXInQueueNonGreedy(Coordinate west, Coordinate east, Stack& stack,
                                                         int direction) const;

protected:
    using Runs = std::vector<HorizontalSegment>;

    bool contains(Coordinate pixel) const;
    /// Notes what it paints in `painted`, unless that is null.
    void fill(Coordinate seed, Engine::Color4 color, Runs* painted);
    /// Gives runs of the latest fill the seed's colour again.
    void takeBack(const Runs& painted);

private:
    using Word = std::uint32_t;

    std::uint8_t* addressOf(Coordinate pixel) const;
    bool matches(Coordinate pixel) const;

    std::uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Word seedWord_ = 0;
    Word fillWord_ = 0;
};

}  // namespace ZanuApp::Common
