#pragma once

#include <cstdint>

#include "engine/render/ColorLayer.h"

namespace ZanuApp::Controls {

/// Turns touches into taps, double taps, long taps and swipes, and shrinks a little while pressed. It hears every
/// touch that nobody swallowed, wherever that lands. Points are in the layer's own space.
class XTLayer : public Engine::ColorLayer {
public:
    enum class XTTouchDirection { Right = 0, Left = 1, Down = 2, Up = 3 };

    XTLayer();

    virtual void registerTouchHandlers();

    // Each phase reaches its point hook first, then its list hook.
    virtual void xtTouchesBegan(Engine::Vec2 /*point*/) {}
    virtual void xtTouchesMoved(Engine::Vec2 /*point*/) {}
    virtual void xtTouchesEnded(Engine::Vec2 /*point*/) {}
    virtual void xtTouchesBegan(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) {}
    virtual void xtTouchesMoved(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) {}
    virtual void xtTouchesEnded(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) {}

    /// Comes a quarter of a second after the release, once it is clear that no second tap follows.
    virtual void xtTapGesture(Engine::Vec2 /*point*/) {}
    virtual void xtDoubleTapGesture(Engine::Vec2 /*point*/) {}
    virtual void xtLongTapGesture(Engine::Vec2 /*point*/) {}
    /// The speed is in points a millisecond.
    virtual void xtSwipeGesture(XTTouchDirection /*direction*/, float /*distance*/, float /*speed*/) {}

    void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) override;
    void onTouchesMoved(const Engine::Touches& touches, Engine::Event& event) override;
    void onTouchesEnded(const Engine::Touches& touches, Engine::Event& event) override;
    /// A list that starts to scroll takes the touch away, and no release follows.
    void onTouchesCancelled(const Engine::Touches& touches, Engine::Event& event) override;

    static std::int64_t millisecondNow();
    void tapHandler(float interval);

protected:
    /// How far from its start the last touch ended.
    float lastTravel() const { return lastTravel_; }

private:
    void scaleIfInside(const Engine::Touch& touch, float scale);
    bool reportSwipe(Engine::Vec2 travel, float milliseconds);
    void countTap();

    Engine::Vec2 startPoint_;
    Engine::Vec2 endPoint_;
    float lastTravel_ = 0;
    std::int64_t startTime_ = 0;
    bool moved_ = false;
    int tapCount_ = 0;
};

}  // namespace ZanuApp::Controls
