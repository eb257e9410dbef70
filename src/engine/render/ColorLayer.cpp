/*
 * Draws one untextured rectangle over the layer's box, with the given colour split into node
 * colour and opacity, which `draw` reads back through `displayedColor`.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace Engine {

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    Node::setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& transform) {
    renderer.drawQuad({}, transform, localBox(), displayedColor());
}

}  // namespace Engine
