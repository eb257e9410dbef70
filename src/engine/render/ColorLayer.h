#pragma once

#include "engine/scene/Layer.h"

namespace Engine {

/// A layer filled with its colour. It starts at window size and, unless given a colour, fully transparent.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color = {}) { return makePooled<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, Size size);
    ColorLayer() : ColorLayer(Color4{}) {}
    explicit ColorLayer(Color4 color);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;
};

}  // namespace Engine
