#pragma once

#include <cstdint>

#include "tracing/TraceGeometry.h"

namespace ZanuApp::Controls::Tracing {

/// Follows a finger along a path. Only a window around the point reached so far can match, so a path may cross itself
/// and must be traced in order. The progress carries over from stroke to stroke.
struct PathMatcher {
    enum class Band : std::uint8_t {
        Good,      ///< nearer than the allowed deviation
        Deviated,  ///< still a match, but no place to come back to
        Edge,      ///< exactly at the buffer distance: refused without having left the path
        Off,
    };
    enum class Outcome : std::uint8_t { Unfinished, Traced, EndedOffPath };

    struct Match {
        Band band = Band::Off;
        int index = -1;  ///< of the nearest point in the window; -1 when the window is empty
    };

    /// Looks in the window around the index `current`. The path's last point is never matched.
    Match match(PointSpan path, std::int64_t current, Engine::Vec2 touch) const;
    /// Takes an accepted match. True when it brings the finger back onto the path.
    bool moveTo(int index);
    /// Whether the last good match lies among the path's last points.
    bool hasReachedEnd(PointSpan path) const;
    Outcome judge(PointSpan path) const;

    // The window, in path points.
    int backWindow = 9;
    int frontWindow = 30;
    int variableBackWindow = 9;  // narrows with each backward match

    // Distances from the path. The first also counts the path points at the end that a finger may leave out.
    int allowedDeviation = 7;
    int allowedDeviationBuffer = 10;

    float matchRatio = 0.95F;  // the share of the path that is enough for a finger that is on it

    int currentPathIndex = 1;
    int lastGoodPathIndex = 0;
    bool onPattern = false;
};

}  // namespace ZanuApp::Controls::Tracing
