/*
 * Keeps its layers in step with the container's position summed through its ancestors, placing
 * them anew after an added layer, a move and at each visit.
 */
#include "engine/widgets/ParallaxNode.h"

namespace Engine {

void ParallaxNode::addLayer(Node* child, int localZOrder, Vec2 ratio, Vec2 offset) {
    addChild(child, localZOrder);
    planes_.push_back({child, ratio, offset});
    placeLayers();
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    placeLayers();
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentTransform) {
    placeLayers();  // an ancestor may have moved
    Node::visit(renderer, parentTransform);
}

void ParallaxNode::placeLayers() {
    Vec2 absolute;
    for (const Node* node = this; node; node = node->parent()) {
        absolute += node->position();
    }
    for (const auto& [node, ratio, offset] : planes_) {
        if (node && node->parent() == this) {
            // With the container at x 100 and ratio 0.5, the child gets -50 and so shows at 50,
            // half the movement.
            node->setPosition(Vec2{absolute.x * (ratio.x - 1), absolute.y * (ratio.y - 1)} + offset);
        }
    }
}

}  // namespace Engine
