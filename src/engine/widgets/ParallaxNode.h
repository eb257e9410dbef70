#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// A container whose children move by a multiple of its own movement.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return makePooled<ParallaxNode>(); }

    /// The child stands at the container's absolute position times (ratio - 1), plus the offset.
    void addLayer(Node* child, int localZOrder, Vec2 ratio, Vec2 offset);

    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    struct Plane {
        Weak<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    void placeLayers();

    std::vector<Plane> planes_;
};

}  // namespace Engine
