#include "ui/flyouts/OpaqueLayer.h"

#include "ui/ZOrder.h"

namespace ZanuApp::Controls {
namespace {

constexpr Engine::Color4 kDim{0, 0, 0, 100};

}  // namespace

OpaqueLayer::OpaqueLayer() : ColorLayer(kDim) {
    setLocalZOrder(Common::kTopZOrder);
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(Engine::kAnchorCentre);
    setPosition(contentSize().centre());
}

}  // namespace ZanuApp::Controls
