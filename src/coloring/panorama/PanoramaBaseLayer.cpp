/*
 * Scrolls a container whose content moves at twice its speed. Drags set the container's position
 * directly, while the steps of a fling come back from the scroll behaviour through `shiftPano`;
 * both are held within `limits()`. A derived page first calls `createParallexNode`, then hands its
 * finished content to `setContent`, which fixes the size that the limits are worked out from.
 */
#include "coloring/panorama/PanoramaBaseLayer.h"

#include "core/util/Numbers.h"
#include "core/util/Screen.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"

namespace ZanuApp::Common {
namespace {

using Controls::AcceleratedScrollDirection;
using Engine::Vec2;

constexpr int kPanoramaZOrder = 1000;

}  // namespace

// The callback goes through the virtual `shiftPano`, so a page that overrides it receives the
// fling's steps. It holds a bare `this`, which does not keep the layer alive.
PanoramaBaseLayer::PanoramaBaseLayer(PanoramaDirection direction)
    : ColorLayer(Engine::withAlpha(Engine::kWhite)),
      direction_(direction),
      scrollBehavior_(Controls::AcceleratedScrollBehavior::create(
          this, [this](float step) { shiftPano(step); },
          direction == PanoramaDirection::Horizontal ? AcceleratedScrollDirection::Horizontal
                                                     : AcceleratedScrollDirection::Vertical)) {}

void PanoramaBaseLayer::onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) {
    scrollBehavior_->onTouchesBegan(touches, event);
}

void PanoramaBaseLayer::onTouchesEnded(const Engine::Touches& touches, Engine::Event& event) {
    scrollBehavior_->onTouchesEnded(touches, event);
}

void PanoramaBaseLayer::onPanoramaMoved(const Engine::Touches& touches, Engine::Event& event) {
    if (touches.empty()) {
        return;
    }
    scrollBehavior_->onTouchesMoved(touches, event);
    const auto [least, most] = limits();
    // Only the first finger counts. Its way is not divided by the ratio, so 10 points of finger
    // move the content 20.
    parallaxNode_->setPositionX(
        Utilities::saturateF(panoramaPosition().x + touches.front().delta().x, least.x, most.x));
}

void PanoramaBaseLayer::movePanoramaBy(float step) {
    movePanoramaBy(direction_ == PanoramaDirection::Horizontal ? Vec2{step, 0} : Vec2{0, step});
}

void PanoramaBaseLayer::movePanoramaBy(const Vec2& distance) {
    const auto [least, most] = limits();
    // Here the distance is meant for the content, so the container goes half of it: a step of 30
    // moves the container 15 and the content 30.
    const Vec2 goal = panoramaPosition() + distance / kParallaxRatio;
    movePanoramaTo({Utilities::saturateF(goal.x, least.x, most.x), Utilities::saturateF(goal.y, least.y, most.y)});
}

void PanoramaBaseLayer::navigateToUriCallback(Object* /*sender*/, Engine::TouchEventType type,
                                              const std::string& address) {
    if (type == Engine::TouchEventType::Ended) {
        Services::Navigator::navigateToUri(address);
    }
}

void PanoramaBaseLayer::executeProtocolHandlerUri(Object* /*sender*/, Engine::TouchEventType type,
                                                  const std::string& address) {
    if (type == Engine::TouchEventType::Ended) {
        ProtocolHandler::getInstance()->execute(address);
    }
}

void PanoramaBaseLayer::navigateCallback() {
    Services::Navigator::navigateBack();
}

void PanoramaBaseLayer::createParallexNode() {
    // This size is provisional, until `setContent` puts the content's own in its place.
    panoramaSize_ = getPanoramaSize();
    contentHolder_ = Controls::div::create(panoramaSize_);
    contentHolder_->setAnchorPoint(Engine::kAnchorBottomLeft);

    parallaxNode_ = Engine::ParallaxNode::create();
    parallaxNode_->setContentSize(panoramaSize_);
    parallaxNode_->addLayer(contentHolder_, 0, {kParallaxRatio, kParallaxRatio}, {});
    addChild(parallaxNode_, kPanoramaZOrder);
    // Touches are switched on last, since a drag uses `parallaxNode_`.
    setTouchEnabled(true);
}

void PanoramaBaseLayer::setContent(Node* content) {
    const Vec2 origin = Utilities::getVisibleOrigin();
    panoramaSize_ = content->contentSize();
    // The container will stand at the origin, which carries its content to twice the origin.
    // Taking one origin off here brings the start back: with 20, 40 - 20 = 20.
    content->setPosition(panoramaSize_.centre() - origin);
    contentHolder_->addChild(content);
    movePanoramaTo(origin);
}

PanoramaBaseLayer::Limits PanoramaBaseLayer::limits() const {
    const Vec2 origin = Utilities::getVisibleOrigin();
    // With the origin at zero, content 2000 high on a screen of 800 overhangs by 1200, and y may
    // run from -600 to 0.
    return {.least = origin - (overhang() - Vec2{0, origin.y}) / kParallaxRatio,
            .most = {origin.x / kParallaxRatio, origin.y}};
}

Vec2 PanoramaBaseLayer::overhang() const {
    const Engine::Size visible = Utilities::getVisibleSize();
    return {panoramaSize_.width - visible.width, panoramaSize_.height - visible.height};
}

}  // namespace ZanuApp::Common
