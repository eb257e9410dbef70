#pragma once

#include <string>

#include "engine/input/Listeners.h"
#include "engine/render/Sprite.h"
#include "games/SpriteVelocity.h"

namespace ZanuApp::Controls {

/// A sprite that drifts off the screen and comes back from the other side, for ever. A tap pops it, and it starts
/// again from below.
class FloatableSprite : public Engine::Sprite {
public:
    /// Null when the image cannot be loaded.
    static FloatableSprite* create(const std::string& imageFile);
    FloatableSprite();
    bool init(const std::string& imageFile) { return setTexture(imageFile); }

    void onEnter() override;

    virtual bool onTouchBegan(const Engine::Touch& touch) { return isUnder(touch); }
    virtual void onTouchMoved(const Engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const Engine::Touch& touch);

    void tick(float /*seconds*/) { floatIt(); }
    /// Moves on by one frame.
    void floatIt();

    /// Points a frame. Once an axis of a constant kind has been asked for, the other has the constant speed too.
    float getVel(bool horizontal);
    float getVelX() { return getVel(true); }
    float getVelY() { return getVel(false); }

    static bool isConstVelocity(Schema::SpriteVelocity kind);
    bool hasVelocity() const { return hasVelocityX() || hasVelocityY(); }
    bool hasVelocityX() const { return velocityX_ != Schema::SpriteVelocity::None; }
    bool hasVelocityY() const { return velocityY_ != Schema::SpriteVelocity::None; }

protected:
    Schema::SpriteVelocity velocityX_ = Schema::SpriteVelocity::None;
    Schema::SpriteVelocity velocityY_ = Schema::SpriteVelocity::RandomFast;

private:
    bool isUnder(const Engine::Touch& touch) const;

    Engine::Size spriteSize_;
    Engine::Size visibleSize_;
    float randomFactor_;  // from 0 to 1: where its speed lies between the slowest and the fastest
};

}  // namespace ZanuApp::Controls
