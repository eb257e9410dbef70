#pragma once

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

namespace ZanuApp::Controls {

struct balloonSchema {
    std::string colorName;
    std::string imageFile;
    Engine::Vec2 position;  // where it starts
};

/// The balloon game: it dims the page and lets seventeen balloons rise for the child to pop. There is no score and no
/// end, and the page beneath still hears every touch.
class BalloonLayer : public Engine::ColorLayer {
public:
    static BalloonLayer* create() { return Engine::makePooled<BalloonLayer>(); }
    BalloonLayer();

    /// Every entry adds a set of balloons.
    void onEnter() override;

    virtual bool onTouchBegan(const Engine::Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const Engine::Touch& /*touch*/) {}

    void setupLayout();
    void renderBalloons();

private:
    std::vector<balloonSchema> balloons_;
};

}  // namespace ZanuApp::Controls
