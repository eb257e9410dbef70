/*
 * Traces the edge of an opaque shape as a list of neighbouring pixels. The walk starts at the
 * first sufficiently opaque pixel of the middle row, then keeps stepping to the most exposed free
 * neighbour and backs out of dead ends. steps_ and path_ mirror each other: a pixel on the path
 * holds its index there, so stepping on and backing out must update both.
 */
#include "coloring/pixels/OutlineWalk.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace ZanuApp::Common {
namespace {

constexpr int kLeastOpaqueAlpha = 50;
// Not below kLeastOpaqueAlpha, so a start pixel also counts as opaque for the rest of the walk.
constexpr int kLeastStartAlpha = 51;
constexpr int kRecentSteps = 100;

// Runs from the west by way of the south, as y grows downwards. Among inner neighbours of equal
// exposure the earlier one wins.
constexpr std::array<Coordinate, 8> kDirections{{{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

/// It steps onto each pixel at most once, and so it ends.
class Walk {
public:
    Walk(const std::uint8_t* pixels, int height, int width)
        : pixels_(pixels), width_(width), height_(height), steps_(static_cast<std::size_t>(width) * height, kFree) {}

    std::vector<Coordinate> run() {
        // The loop ends with the first step taken. If the middle row has no suitable pixel, the
        // path stays empty and so does the result.
        for (Coordinate start{0, height_ / 2}; isInside(start, 0) && path_.empty(); ++start.x) {
            if (alphaAt(start) >= kLeastStartAlpha) {
                stepOnto(start);
            }
        }
        while (!path_.empty()) {
            const Outlook outlook = lookAround();
            if (outlook.next) {
                stepOnto(*outlook.next);
            } else if (outlook.deadEnd) {
                // A given-up pixel is neither free nor on the path, so the walk cannot enter it
                // again after backing out.
                steps_[indexOf(path_.back())] = kGivenUp;
                path_.pop_back();
            } else {
                // The path has met its own older part, or no neighbour is left to go on to.
                break;
            }
        }
        return path_;
    }

private:
    static constexpr int kFree = -1;
    static constexpr int kGivenUp = -2;

    struct Outlook {
        std::optional<Coordinate> next;
        bool deadEnd = false;  ///< it met the path, and only its recent steps
    };

    /// Prefers the neighbour that is most exposed. One on the image's border serves when none is exposed at all.
    Outlook lookAround() const {
        Outlook outlook;
        int best = 0;
        bool closed = false;
        for (const Coordinate direction : kDirections) {
            const Coordinate neighbour{path_.back().x + direction.x, path_.back().y + direction.y};
            if (!isInside(neighbour, 0) || !isOpaque(neighbour)) {
                continue;
            }
            const bool onBorder = !isInside(neighbour, 1);
            // exposureOf reads all eight neighbours without a bounds check, so it must not be
            // asked about a border pixel.
            const int exposure = onBorder ? 0 : exposureOf(neighbour);
            if (!onBorder && exposure <= best) {
                continue;
            }
            const int step = steps_[indexOf(neighbour)];
            if (step >= 0) {
                // With 250 pixels on the path, meeting step 149 closes it, while step 150 is still
                // recent. A path needs at least 101 pixels before it can close.
                closed = closed || step < std::ssize(path_) - kRecentSteps;
                outlook.deadEnd = !closed;
            } else if (step == kFree && (!onBorder || best == 0)) {
                // A border pixel is taken while best is 0, and any exposed inner neighbour that
                // comes later replaces it.
                outlook.next = neighbour;
                best = exposure;
            }
        }
        return outlook;
    }

    int exposureOf(Coordinate pixel) const {
        return static_cast<int>(std::ranges::count_if(kDirections, [&](Coordinate step) {
            return !isOpaque({pixel.x + step.x, pixel.y + step.y});
        }));
    }

    void stepOnto(Coordinate pixel) {
        // The index is noted before the push, so it equals the pixel's place in path_.
        steps_[indexOf(pixel)] = static_cast<int>(path_.size());
        path_.push_back(pixel);
    }

    bool isInside(Coordinate pixel, int margin) const {
        return pixel.x >= margin && pixel.y >= margin && pixel.x < width_ - margin && pixel.y < height_ - margin;
    }
    std::size_t indexOf(Coordinate pixel) const { return static_cast<std::size_t>(pixel.y) * width_ + pixel.x; }
    // Four bytes make a pixel, with alpha as the last.
    int alphaAt(Coordinate pixel) const { return pixels_[indexOf(pixel) * 4 + 3]; }
    bool isOpaque(Coordinate pixel) const { return alphaAt(pixel) >= kLeastOpaqueAlpha; }

    const std::uint8_t* pixels_;
    int width_;
    int height_;
    /// For each pixel its place in the path, if it has one.
    std::vector<int> steps_;
    std::vector<Coordinate> path_;
};

}  // namespace

std::vector<Coordinate> walkOutline(const std::uint8_t* pixels, int height, int width) {
    return Walk(pixels, height, width).run();
}

}  // namespace ZanuApp::Common
