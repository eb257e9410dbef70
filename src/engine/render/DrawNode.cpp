/*
 * Turns dots and polygons into coloured triangles as they are added, and draws the whole list each
 * time. Shapes are built from rings of corners: `addFan` fills one ring and `addBand` fills the
 * strip between two. The list only grows here, so shapes stay until the node goes.
 */
#include "engine/render/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace Engine {
namespace {

constexpr int kDotCorners = 48;

Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // Points to the right of the edge. Two equal corners give a zero normal instead of a division
    // by zero.
    return edge == Vec2{} ? edge : Vec2{edge.y, -edge.x} / edge.length();
}

/// The polygon whose edges lie `distance` to the right of the given ones.
std::vector<Vec2> shifted(const std::vector<Vec2>& corners, float distance) {
    constexpr float kSharpestMitre = 0.1F;
    std::vector<Vec2> result;
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 corner = corners[index];
        const Vec2 before = normalOf(corners[(index + count - 1) % count], corner);
        const Vec2 after = normalOf(corner, corners[(index + 1) % count]);
        const float mitre = std::fmax(1 + before.x * after.x + before.y * after.y, kSharpestMitre);
        result.push_back(corner + (before + after) * (distance / mitre));
    }
    return result;
}

std::vector<Vec2> circle(Vec2 centre, float radius) {
    std::vector<Vec2> corners;
    for (int index = 0; index < kDotCorners; ++index) {
        const float angle = 2 * std::numbers::pi_v<float> * index / kDotCorners;
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

}  // namespace

void DrawNode::drawDot(Vec2 centre, float radius, Color4 color) {
    // The rim fades out over one pixel of the screen, which smooths it.
    const float halfPixel = 0.5F / View::get().screenScale();
    const Ring solid{circle(centre, std::fmax(radius - halfPixel, 0.0F)), color};
    addFan(solid);
    addBand(solid, {circle(centre, radius + halfPixel), withAlpha(color.rgb(), 0)});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color4 fill, float borderWidth, Color4 border) {
    if (fill.a > 0) {
        addFan({corners, fill});
    }
    if (borderWidth > 0 && border.a > 0) {
        // Shifting both ways makes the band twice `borderWidth` wide, and either winding works,
        // since it only swaps the two rings. Added after the fill, it covers the fill's edge.
        addBand({shifted(corners, -borderWidth), border}, {shifted(corners, borderWidth), border});
    }
}

void DrawNode::draw(Renderer& renderer, const Affine& transform) {
    renderer.drawTriangles(transform, triangles_, displayedColor());
}

void DrawNode::addFan(const Ring& ring) {
    // Triangles share corner 0, so 48 corners make 46, and fewer than three corners add nothing.
    for (std::size_t index = 2; index < ring.corners.size(); ++index) {
        for (const std::size_t corner : {std::size_t{0}, index - 1, index}) {
            triangles_.push_back({ring.corners[corner], ring.color});
        }
    }
}

// Both rings need the same number of corners, paired by index. Each edge becomes two triangles,
// and the modulo closes the ring.
void DrawNode::addBand(const Ring& inner, const Ring& outer) {
    for (std::size_t index = 0; index < inner.corners.size(); ++index) {
        const std::size_t next = (index + 1) % inner.corners.size();
        const ColoredPoint innerNext{inner.corners[next], inner.color};
        const ColoredPoint outerHere{outer.corners[index], outer.color};
        triangles_.insert(triangles_.end(), {{inner.corners[index], inner.color}, outerHere, innerNext});
        triangles_.insert(triangles_.end(), {innerNext, outerHere, {outer.corners[next], outer.color}});
    }
}

}  // namespace Engine
