#pragma once

#include <vector>

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Plain shapes in the node's own space, drawn in the order in which they were added.
class DrawNode : public Node {
public:
    static DrawNode* create() { return makePooled<DrawNode>(); }

    void drawDot(Vec2 centre, float radius, Color4 color);
    /// A closed convex polygon. Its border reaches `borderWidth` to either side of each edge.
    void drawPolygon(const std::vector<Vec2>& corners, Color4 fill, float borderWidth, Color4 border);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Ring {
        std::vector<Vec2> corners;
        Color4 color;
    };

    void addFan(const Ring& ring);
    void addBand(const Ring& inner, const Ring& outer);

    std::vector<ColoredPoint> triangles_;
};

}  // namespace Engine
