#pragma once

#include "engine/render/ColorLayer.h"

namespace ZanuApp::Controls {

/// Dims the whole page that it is added to.
class OpaqueLayer : public Engine::ColorLayer {
public:
    static OpaqueLayer* create() { return Engine::makePooled<OpaqueLayer>(); }
    virtual bool init();
};

}  // namespace ZanuApp::Controls
