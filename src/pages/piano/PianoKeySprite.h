#pragma once

#include <functional>
#include <string>

#include "pages/piano/PianoBaseSprite.h"

namespace ZanuApp::Controls {

/// One key, with its two images lying one over the other. It has no listener: its `PianoControl` hands it the touches.
class PianoKeySprite : public Common::PianoBaseSprite {
public:
    /// `size` is what can be touched. The images are loaded on entry, and `onPress` may be empty.
    static PianoKeySprite* create(Engine::Size size, std::string normalImage, std::string pressedImage,
                                  std::function<void()> onPress);
    PianoKeySprite(Engine::Size size, std::string normalImage, std::string pressedImage, std::function<void()> onPress);

    void addChildInCenter(Node* child);

    void onEnter() override;
    void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) override;
    void onTouchesMoved(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) override {}
    /// Lets the key up, wherever the touch is.
    void onTouchesEnded(const Engine::Touches& touches, Engine::Event& event) override;

private:
    void showPressed(bool pressed);

    std::string normalImage_;
    std::string pressedImage_;
    Engine::Ptr<Sprite> normal_;
    Engine::Ptr<Sprite> pressed_;
    std::function<void()> onPress_;
};

}  // namespace ZanuApp::Controls
