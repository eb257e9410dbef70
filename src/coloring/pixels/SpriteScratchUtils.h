#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "coloring/pixels/Coordinate.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ZanuApp::Common {

/// Pixel work for scratch cards and traced strokes, in place on the caller's buffer: RGBA or RGB, top row first. A
/// trace pixel is the light grey that strokes to be traced are drawn in.
class SpriteScratchUtils {
public:
    using Coordinates = std::vector<Coordinate>;
    /// In pixels, from the top left.
    using Points = std::vector<Engine::Vec2>;

    static constexpr Coordinate kNowhere{-1, -1};
    static constexpr int kCellSide = 20;

    SpriteScratchUtils(std::uint8_t* pixels, int height, int width, bool hasAlpha)
        : pixels_(pixels), width_(width), height_(height), hasAlpha_(hasAlpha) {}

    // Looks. These keep the alpha, and leave transparent pixels alone.

    /// A darkened grey. Answers how many pixels it changed.
    int transformToGrayScale();
    std::uint8_t* transformToShadow(Engine::Color4 color);

    // Scratching. `source` has the buffer's size and layout, and only its colours are copied.

    /// Reveals a disc.
    std::uint8_t* scratch(Coordinate point, const std::uint8_t* source);
    /// Reveals the newest bend of a finger's way.
    std::uint8_t* scratch(const Coordinates& points, const std::uint8_t* source);
    /// A curve that rounds off the newest `window` points. Up to two points come back as they are.
    static Coordinates getSmoothPoints(const Coordinates& points, int window = 3);
    /// The newest point alone.
    static Points getSmoothedScratchPoints(const Coordinates& points, const std::uint8_t* unused = nullptr);

    // Tracing

    /// Marks the middle of each trace stroke in the buffer, and puts one such point for each cell in `path`. Answers
    /// the cells row by row, with `kNowhere` in those without a stroke.
    const Coordinates& generateTracePath(Points& path);
    /// Runs `generateTracePath` and answers `tracePixels`, or nothing for no points.
    Points getSmoothedTracePoints(const Coordinates& points, const std::uint8_t* unused = nullptr);
    /// The marks found by every run so far.
    const Coordinates& tracePixels() const { return tracePixels_; }
    /// How many trace pixels follow one another from `pixel` on, `step` bytes apart: at most ten, inside the buffer.
    int crawlSegmentWidth(const std::uint8_t* pixel, int step) const;
    /// Looks for a dark pixel near `point`. Without one `found` is `kNowhere`.
    bool detectTrace(Coordinate point, Coordinate& found) const;

    /// The outline of the opaque area that the middle row meets first, as `walkOutline` finds it. Needs alpha.
    Points generateBoundaryPath() const;

private:
    int bytesPerPixel() const { return hasAlpha_ ? 4 : 3; }
    std::ptrdiff_t offsetOf(Coordinate pixel) const;
    std::uint8_t* at(Coordinate pixel) const { return pixels_ + offsetOf(pixel); }
    bool isVisible(const std::uint8_t* pixel) const { return !hasAlpha_ || pixel[3] != 0; }

    template <class Visit>
    void forEachPixel(int stride, Visit visit) const;
    Coordinates disc(Coordinate centre, int radius) const;
    Coordinate strokeCentreAt(Coordinate sample) const;

    std::uint8_t* pixels_;
    int width_;
    int height_;
    bool hasAlpha_;
    Coordinates traceGrid_;
    Coordinates tracePixels_;
};

}  // namespace ZanuApp::Common
