/*
 * Holds stateless helpers for measuring, searching and thinning lists of points. The searches and
 * the thinning go through calculateDistance, and the list functions answer with new values and
 * leave the caller's points alone.
 */
#include "tracing/TraceGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZanuApp::Controls::Tracing {

using Engine::Vec2;

bool isSamePlace(Vec2 first, Vec2 second) {
    constexpr double kSamePlaceDistance = 0.15;
    return calculateDistance(first, second) <= kSamePlaceDistance;
}

float getAngle(Vec2 from, Vec2 to) {
    return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi);
}

Vec2 getBezierPoint(float t, Vec2 start, Vec2 control, Vec2 end) {
    // At t 0 this is the start and at t 1 the end. Half way it is a quarter of each plus half of
    // the control point.
    const float rest = 1 - t;
    return start * (rest * rest) + control * (2 * t * rest) + end * (t * t);
}

Vec2 findPointBehind(PointSpan stroke, Vec2 last, float distance, int reach) {
    if (stroke.size() < 2) {
        return {};
    }
    const auto latest = stroke.rbegin() + 1;
    // The reach is held between 1 and the number of points before the last, so a reach of 10 on a
    // stroke of 5 looks at 4.
    const auto count = std::clamp<std::ptrdiff_t>(reach, 1, stroke.rend() - latest);
    return *std::ranges::min_element(latest, latest + count, {},
                                     [&](Vec2 point) { return std::abs(calculateDistance(point, last) - distance); });
}

std::size_t indexOfNearest(Vec2 point, PointSpan sequence) {
    return std::ranges::min_element(sequence, {}, [&](Vec2 other) { return calculateDistance(point, other); }) -
           sequence.begin();
}

Vec2 getNearestPointInSequence(Vec2 point, PointSpan sequence) {
    return sequence.empty() ? Vec2{} : sequence[indexOfNearest(point, sequence)];
}

Points scaleSequenceX(Points points, float factor) {
    for (Vec2& point : points) {
        point = point * factor;
    }
    return points;
}

Points deleteClosePointsInSequence(PointSpan points) {
    Points kept;
    for (const Vec2 point : points) {
        // Measuring from the last point kept lets slow movement through: of x 0, 0.1 and 0.2, the
        // middle one goes and 0.2 stays.
        if (kept.empty() || !isSamePlace(kept.back(), point)) {
            kept.push_back(point);
        }
    }
    return kept;
}

}  // namespace ZanuApp::Controls::Tracing
