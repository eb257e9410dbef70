/*
 * Scores a drawn trail against a path. Both become sequences of position and direction, and score
 * then tries the path at each shift of a grid and keeps the lowest cost. Each try fills
 * distanceMatrix_ through createMatrix, and DTW reads that to fill costMatrix_, so the two must
 * run in this order. The matrices are shared between calls, so one scorer cannot serve two threads
 * at once.
 */
#include "tracing/TraceScorer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ZanuApp::Controls::Tracing {
namespace {

constexpr float kDegreesPerUnit = 10;
constexpr float kUnreachable = 0x1p31F;
// Twelve by five shifts make sixty alignments. The zero shift is among them, so a copy in the
// right place is compared unmoved.
constexpr std::array<float, 12> kShiftsX{-150, -125, -100, -75, -50, -25, 0, 25, 50, 75, 100, 125};
constexpr std::array<float, 5> kShiftsY{-50, -25, 0, 25, 50};

/// Keeps the rows' memory, since one score fills the same matrices sixty times.
void reset(TraceScorer::Matrix& matrix, std::size_t rows, std::size_t columns, float value) {
    matrix.resize(rows);
    for (auto& row : matrix) {
        row.assign(columns, value);
    }
}

}  // namespace

AngleSequence convertToAngleSequence(PointSpan points) {
    AngleSequence sequence;
    sequence.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point has no step behind it and gets 0. A step straight up is 90 degrees and
        // gets 9.
        const float degrees = i == 0 ? 0 : getAngle(points[i - 1], points[i]);
        sequence.push_back({points[i].x, points[i].y, degrees / kDegreesPerUnit});
    }
    return sequence;
}

AngleSequence shiftSequence(AngleSequence sequence, float dx, float dy) {
    for (AnglePoint& point : sequence) {
        point.x += dx;
        point.y += dy;
    }
    return sequence;
}

float calculateAngleDistance(AnglePoint first, AnglePoint second) {
    // Since directions do not wrap, 179 and -179 degrees count as 35.8 apart.
    const AnglePoint gap{first.x - second.x, first.y - second.y, first.z - second.z};
    return std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
}

float TraceScorer::score(PointSpan trail, PointSpan path) {
    const AngleSequence drawnAngles = convertToAngleSequence(trail);
    const AngleSequence pathAngles = convertToAngleSequence(path);
    float best = kWorstScore;
    for (const float dy : kShiftsY) {
        for (const float dx : kShiftsX) {
            best = std::min(best, computeDTWValue(drawnAngles, shiftSequence(pathAngles, dx, dy)));
        }
    }
    return best;
}

float TraceScorer::computeDTWValue(const AngleSequence& first, const AngleSequence& second) {
    // Measured even when a sequence is empty, so that the kept matrix matches the latest input.
    createMatrix(first, second);
    if (first.empty() || second.empty()) {
        return kWorstScore;
    }
    return DTW(first.size(), second.size()) / static_cast<float>(first.size() + second.size());
}

const TraceScorer::Matrix& TraceScorer::createMatrix(const AngleSequence& first, const AngleSequence& second) {
    reset(distanceMatrix_, first.size(), second.size(), 0);
    for (std::size_t row = 0; row < first.size(); ++row) {
        std::ranges::transform(second, distanceMatrix_[row].begin(),
                               [from = first[row]](AnglePoint to) { return calculateAngleDistance(from, to); });
    }
    return distanceMatrix_;
}

float TraceScorer::DTW(std::size_t rows, std::size_t columns) {
    rows = std::min(rows, distanceMatrix_.size());
    columns = std::min(columns, distanceMatrix_.empty() ? 0 : distanceMatrix_.front().size());
    // The extra first row and column are a border. With just its corner at 0, an alignment has to
    // begin at the first element of both sequences.
    reset(costMatrix_, rows + 1, columns + 1, kUnreachable);
    costMatrix_[0][0] = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        const auto& above = costMatrix_[row];
        auto& costs = costMatrix_[row + 1];
        for (std::size_t column = 0; column < columns; ++column) {
            // A cell adds its distance to the cheapest way in: both sequences step on, or one of
            // them waits. Distances {1, 2} and {3, 1} give costs {1, 3} and {4, 2}, so the whole
            // costs 2.
            costs[column + 1] =
                distanceMatrix_[row][column] + std::min({above[column], above[column + 1], costs[column]});
        }
    }
    return costMatrix_[rows][columns];
}

}  // namespace ZanuApp::Controls::Tracing
