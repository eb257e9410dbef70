#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "ui/buttons/ClickCallback.h"
#include "ui/buttons/Press.h"

namespace ZanuApp::Controls {

enum class SpriteTouchEffect {
    Normal,  ///< no change of look; clicks at the release, wherever that is
    Button,  ///< shrinks a little; clicks 0.4 s after the release, unless the finger was dragging sideways
    Jelly,   ///< greys, squashes and wobbles back; clicks 0.2 s after the release
};

/// A picture that can be tapped. It starts without an image.
class TouchableSprite : public Engine::Sprite {
public:
    /// Hears that a press was dragged out of the sprite, once its resting look is back.
    using PostClickCallback =
        std::function<void(Engine::Object* sender, Engine::Node* node, Engine::TouchEventType type)>;

    static TouchableSprite* create(bool swallow, SpriteTouchEffect effect);
    static TouchableSprite* create(ClickCallback onClick, bool swallow, SpriteTouchEffect effect);
    static TouchableSprite* create(ClickCallback onClick, PostClickCallback onPostClick, bool swallow,
                                   SpriteTouchEffect effect);
    TouchableSprite(ClickCallback onClick, PostClickCallback onPostClick, bool swallow, SpriteTouchEffect effect);

    using Sprite::setTexture;
    bool setTexture(const std::string& file);
    /// The file last given to `setTexture`.
    const std::string& texturePath() const { return texturePath_; }

    void addClickEventListener(ClickCallback onClick);
    void removeClickEventListener() { clickEnabled_ = false; }
    /// Whether the Button effect sounds at the release. It is silent at first.
    void setHasTouchAudioEffect(bool on) { hasTouchSound_ = on; }

    bool touchEffectNormal();
    bool touchEffectButton();
    bool touchEffectJelly();
    /// The late step of the Button effect, for a sprite that was shrunk by `scaleFactor` and released at `location`.
    void touchEffectButtonTouchEnded(float scaleFactor, Engine::Vec2 location);

    void clickHandler();
    void callPostClickCallback();

    void onExit() override;

private:
    void scheduleClick();
    void returnToRest(Engine::ActionPtr animation, bool draggedOut);

    ClickCallback onClick_;
    PostClickCallback onPostClick_;
    bool clickEnabled_;
    bool swallows_;
    bool hasTouchSound_ = false;
    std::string texturePath_;
    /// Where the Button effect's press began: in the window, and in the sprite's space of that moment.
    Engine::Vec2 startInWindow_;
    Engine::Vec2 startInSprite_;
    Press press_{*this};
};

}  // namespace ZanuApp::Controls
