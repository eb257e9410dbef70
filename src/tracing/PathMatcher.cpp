/*
 * Judges touches against a path and keeps the progress along it. A caller first asks match, which
 * changes nothing, then passes an accepted index to moveTo, and asks judge when the finger lifts.
 * The caller also keeps lastGoodPathIndex up to date, since hasReachedEnd rests on it.
 */
#include "tracing/PathMatcher.h"

#include <algorithm>

namespace ZanuApp::Controls::Tracing {

PathMatcher::Match PathMatcher::match(PointSpan path, std::int64_t current, Engine::Vec2 touch) const {
    const auto first = std::max<std::int64_t>(0, current - variableBackWindow);
    // The end is exclusive. At index 20 of a 40-point path, with a back window of 9, the search
    // covers 11 to 38.
    const auto end = std::min<std::int64_t>(current + frontWindow, std::ssize(path) - 1);
    if (first >= end) {
        return {};
    }
    const auto index = static_cast<int>(first + indexOfNearest(touch, path.subspan(first, end - first)));
    const float distance = calculateDistance(touch, path[index]);
    const auto buffer = static_cast<float>(allowedDeviationBuffer);
    if (distance < static_cast<float>(allowedDeviation)) {
        return {Band::Good, index};
    }
    if (distance < buffer) {
        return {Band::Deviated, index};
    }
    return {distance > buffer ? Band::Off : Band::Edge, index};
}

bool PathMatcher::moveTo(int index) {
    // A backward match keeps the progress and takes one point off the back window, so a finger
    // cannot creep back for long. It does not count as a return to the path either.
    if (index < currentPathIndex) {
        --variableBackWindow;
        return false;
    }
    currentPathIndex = index;
    variableBackWindow = backWindow;
    const bool returned = !onPattern;
    onPattern = true;
    return returned;
}

bool PathMatcher::hasReachedEnd(PointSpan path) const {
    // On a path of 100 points, a last good index of 93 is enough.
    return path.size() >= kShortestPath && lastGoodPathIndex >= std::ssize(path) - allowedDeviation;
}

PathMatcher::Outcome PathMatcher::judge(PointSpan path) const {
    if (hasReachedEnd(path)) {
        return Outcome::Traced;
    }
    // Negated, so that the share of an empty path, 0 / 0 after a wipe, counts as unfinished.
    if (!(static_cast<float>(currentPathIndex) / static_cast<float>(path.size()) >= matchRatio)) {
        return Outcome::Unfinished;
    }
    // A path too short to follow cannot be traced, however far the finger got.
    return onPattern && path.size() >= kShortestPath ? Outcome::Traced : Outcome::EndedOffPath;
}

}  // namespace ZanuApp::Controls::Tracing
