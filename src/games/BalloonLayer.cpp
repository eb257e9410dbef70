/*
 * Lays a dark translucent layer over the scene and puts balloons on it. The constructor registers
 * the touch callbacks and fills the list of balloons from a fixed table; the sprites are made from
 * that list later, when the layer enters the scene.
 */
#include "games/BalloonLayer.h"

#include <array>

#include "core/util/Text.h"
#include "engine/input/EventDispatcher.h"
#include "games/FloatableSprite.h"

namespace ZanuApp::Controls {
namespace {

struct Start {
    const char* colorName;
    Engine::Vec2 position;
};

// Each name is also the name of an image file, so a new row needs a picture to go with it.
constexpr std::array kStarts{
    Start{"black", {147, 303}},  Start{"blue", {275, 301}},  Start{"brown", {420, 301}},  Start{"cyan", {76, 227}},
    Start{"green", {204, 200}},  Start{"grey", {328, 208}},  Start{"indigo", {485, 208}}, Start{"magenta", {40, 130}},
    Start{"maroon", {138, 130}}, Start{"olive", {280, 125}}, Start{"orange", {416, 134}}, Start{"pink", {526, 125}},
    Start{"purple", {90, 15}},   Start{"red", {196, 45}},    Start{"violet", {290, 15}},  Start{"white", {387, 45}},
    Start{"yellow", {475, 15}},
};

constexpr Engine::Color4 kShade{0, 0, 0, 200};

}  // namespace

BalloonLayer::BalloonLayer() : ColorLayer(kShade) {
    // The callbacks capture a bare pointer to this layer, so the listener must be gone before the
    // layer is.
    Engine::EventDispatcher::get().add(
        Engine::TouchListener{.swallows = true,
                              .onBegan = [this](const Engine::Touch& touch) { return onTouchBegan(touch); },
                              .onMoved = [this](const Engine::Touch& touch) { onTouchMoved(touch); },
                              .onEnded = [this](const Engine::Touch& touch) { onTouchEnded(touch); }},
        this);
    setupLayout();
}

void BalloonLayer::onEnter() {
    // The base class enters first, and the balloons are added to a layer that has already done so.
    ColorLayer::onEnter();
    renderBalloons();
}

void BalloonLayer::setupLayout() {
    // Clearing first keeps a second call from listing every balloon twice.
    balloons_.clear();
    for (const auto& [colorName, position] : kStarts) {
        // For "black" this gives common/balloons/black.png.
        balloons_.push_back({colorName, Utilities::format("common/balloons/{0}.png", colorName), position});
    }
}

void BalloonLayer::renderBalloons() {
    for (const balloonSchema& balloon : balloons_) {
        // A balloon whose sprite cannot be created is left out, and the others keep their places.
        if (auto* sprite = FloatableSprite::create(balloon.imageFile)) {
            sprite->setPosition(balloon.position);
            addChild(sprite);
        }
    }
}

}  // namespace ZanuApp::Controls
