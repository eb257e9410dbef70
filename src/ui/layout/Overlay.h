#pragma once

#include "engine/render/ColorLayer.h"

namespace ZanuApp::Controls {

/// A colour layer that lies over a page, and can be told from other layers by its type.
class Overlay : public Engine::ColorLayer {
public:
    using ColorLayer::ColorLayer;

    static Overlay* create(Engine::Color4 color = {}) { return Engine::makePooled<Overlay>(color); }
};

}  // namespace ZanuApp::Controls
