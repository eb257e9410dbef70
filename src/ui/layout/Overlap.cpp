/*
 * Measures how far two boxes overlap or lie apart, as a signed percentage, and the shortest way
 * between their landmark points. The two rectangle functions differ only in the area they divide
 * by, and the node functions hand them bounding boxes.
 */
#include "ui/layout/Overlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ZanuApp::Common::DomUtils {
namespace {

using Engine::Node;
using Engine::Rect;
using Engine::Vec2;

constexpr float kPercent = 100;

bool isEmpty(const Rect& rect) {
    return rect.size.width <= 0 || rect.size.height <= 0;
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

float overlapInPercentOf(float area, const Rect& a, const Rect& b) {
    // Comes before the division, since both callers build `area` from these rectangles and it is
    // above zero only once neither is empty.
    if (isEmpty(a) || isEmpty(b)) {
        return 0;
    }
    const float width = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float height = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    // Edges that just touch count here and give 0.
    if (width >= 0 && height >= 0) {
        return kPercent * width * height / area;
    }
    // Where two edges line up the gap has no area, yet the rectangles are apart.
    const float gap = width * height == 0 ? width + height : width * height;
    // Two negative sides multiply to a positive gap, so the minus is set here: boxes of area 100
    // that lie 2 apart across and 3 apart down give -6.
    return -kPercent * std::abs(gap) / area;
}

std::array<Vec2, 5> landmarksOf(const Rect& box) {
    return {box.origin, Vec2{box.minX(), box.maxY()}, Vec2{box.maxX(), box.maxY()}, Vec2{box.maxX(), box.minY()},
            box.centre()};
}

}  // namespace

float rectOverlapPercentage(const Rect& a, const Rect& b) {
    return overlapInPercentOf((areaOf(a) + areaOf(b)) / 2, a, b);
}

float spriteOverlapPercentage(const Node* a, const Node* b) {
    return a && b ? rectOverlapPercentage(a->boundingBox(), b->boundingBox()) : 0;
}

float rectSrcOverlapPercentage(const Rect& a, const Rect& b) {
    return overlapInPercentOf(areaOf(a), a, b);
}

float spriteSrcOverlapPercentage(const Node* a, const Node* b) {
    return a && b ? rectSrcOverlapPercentage(a->boundingBox(), b->boundingBox()) : 0;
}

float distance(const Node* a, const Node* b) {
    float shortest = kFarthestDistance;
    if (a && b) {
        const auto targets = landmarksOf(b->boundingBox());
        // Compares 25 pairs of points, so boxes that overlap are still some way apart unless two
        // of these points coincide.
        for (const Vec2 from : landmarksOf(a->boundingBox())) {
            for (const Vec2 to : targets) {
                shortest = std::min(shortest, from.distanceTo(to));
            }
        }
    }
    return shortest;
}

}  // namespace ZanuApp::Common::DomUtils
