#pragma once

#include <vector>

#include "tracing/TraceGeometry.h"

namespace ZanuApp::Controls::Tracing {

/// A point with the direction of the step that reached it.
struct AnglePoint {
    float x = 0;
    float y = 0;
    float z = 0;  ///< degrees over ten, which weighs a turn against a distance

    constexpr bool operator==(const AnglePoint&) const = default;
};
using AngleSequence = std::vector<AnglePoint>;

AngleSequence convertToAngleSequence(PointSpan points);
AngleSequence shiftSequence(AngleSequence sequence, float dx, float dy);
/// Directions are compared as plain numbers: they do not wrap round.
float calculateAngleDistance(AnglePoint first, AnglePoint second);

/// Tells how unlike a path a trail is, by dynamic time warping. The pace does not count, and 0 is a perfect copy.
class TraceScorer {
public:
    using Matrix = std::vector<std::vector<float>>;

    /// Also the score where there is nothing to compare.
    static constexpr float kWorstScore = 10000;

    /// The lowest cost with the path moved about on a grid, so that it matters little where the trail was drawn.
    float score(PointSpan trail, PointSpan path);

    /// The cost of the best alignment, over the number of elements in both.
    float computeDTWValue(const AngleSequence& first, const AngleSequence& second);
    /// Measures from each element of `first`, by row, to each of `second`, and keeps the result for `DTW`.
    const Matrix& createMatrix(const AngleSequence& first, const AngleSequence& second);
    /// The whole cost of aligning that many elements of the sequences last measured, or as many as they hold.
    float DTW(std::size_t rows, std::size_t columns);

private:
    Matrix distanceMatrix_;
    Matrix costMatrix_;
};

}  // namespace ZanuApp::Controls::Tracing
