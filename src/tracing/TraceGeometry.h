#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

/// The geometry of paths and trails.
namespace ZanuApp::Controls::Tracing {

using Points = std::vector<Engine::Vec2>;
using PointSpan = std::span<const Engine::Vec2>;

/// Fewer points than this are no path: they can be neither traced nor saved.
inline constexpr std::size_t kShortestPath = 2;

/// A quadratic curve that is stamped from its end back towards its first control point.
struct Curve {
    Engine::Vec2 endPoint;
    Engine::Vec2 firstControl;
    Engine::Vec2 secondControl;
};

inline float calculateDistance(Engine::Vec2 from, Engine::Vec2 to) {
    return from.distanceTo(to);
}
/// Whether two points are too close to count as two in a path or a trail.
bool isSamePlace(Engine::Vec2 first, Engine::Vec2 second);
/// Degrees, anticlockwise from the x axis, from -180 to 180.
float getAngle(Engine::Vec2 from, Engine::Vec2 to);

Engine::Vec2 getBezierPoint(float t, Engine::Vec2 start, Engine::Vec2 control, Engine::Vec2 end);
/// Of the `reach` points before the stroke's last, the one most nearly `distance` away from `last`. The latest of
/// equals wins, and without any the answer is (0, 0).
Engine::Vec2 findPointBehind(PointSpan stroke, Engine::Vec2 last, float distance, int reach);

/// The first of the nearest. Without any points they answer 0 and (0, 0).
std::size_t indexOfNearest(Engine::Vec2 point, PointSpan sequence);
Engine::Vec2 getNearestPointInSequence(Engine::Vec2 point, PointSpan sequence);

Points scaleSequenceX(Points points, float factor);
/// Leaves out each point that is in the same place as the last one kept.
Points deleteClosePointsInSequence(PointSpan points);

}  // namespace ZanuApp::Controls::Tracing
