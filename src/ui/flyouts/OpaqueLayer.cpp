/*
 * Makes the layer a translucent black sheet at the top z-order, with its centre as anchor and half
 * its size as position.
 */
#include "ui/flyouts/OpaqueLayer.h"

#include "ui/ZOrder.h"

namespace ZanuApp::Controls {
namespace {

constexpr std::uint8_t kDimOpacity = 100;

}  // namespace

bool OpaqueLayer::init() {
    setColor(Engine::kBlack);
    setOpacity(kDimOpacity);
    setLocalZOrder(Common::kTopZOrder);
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(Engine::kAnchorCentre);
    setPosition(contentSize().centre());
    return true;
}

}  // namespace ZanuApp::Controls
