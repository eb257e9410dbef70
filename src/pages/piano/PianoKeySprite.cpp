/*
 * Draws a key as two stacked images and shows its state by their order alone. The touches arrive
 * from outside for all keys alike, so a press is first tested against the key's own area, while a
 * release is not.
 */
#include "pages/piano/PianoKeySprite.h"

#include "ui/dom/DomUtils.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Event;
using Engine::Touches;

constexpr int kCovered = 1;
constexpr int kOnTop = 2;

}  // namespace

PianoKeySprite* PianoKeySprite::create(Engine::Size size, std::string normalImage, std::string pressedImage,
                                       std::function<void()> onPress) {
    return Engine::makePooled<PianoKeySprite>(size, std::move(normalImage), std::move(pressedImage),
                                              std::move(onPress));
}

PianoKeySprite::PianoKeySprite(Engine::Size size, std::string normalImage, std::string pressedImage,
                               std::function<void()> onPress)
    : normalImage_(std::move(normalImage)), pressedImage_(std::move(pressedImage)), onPress_(std::move(onPress)) {
    Node::setContentSize(size);
}

void PianoKeySprite::addChildInCenter(Node* child) {
    addInCentre(this, child);
}

void PianoKeySprite::onEnter() {
    PianoBaseSprite::onEnter();
    // The images are made on the first entry and kept for later ones, so entering again does not
    // stack a second pair.
    if (!normal_ && !pressed_) {
        normal_ = Sprite::create(normalImage_);
        pressed_ = Sprite::create(pressedImage_);
        addChildInCenter(normal_);
        addChildInCenter(pressed_);
    }
    // A key that left the scene while pressed comes back up.
    showPressed(false);
}

void PianoKeySprite::onTouchesBegan(const Touches& touches, Event& /*event*/) {
    if (containsWorldPoint(Common::DomUtils::getLocationFromTouches(touches))) {
        showPressed(true);
        if (onPress_) {
            onPress_();
        }
    }
}

void PianoKeySprite::onTouchesEnded(const Touches& /*touches*/, Event& /*event*/) {
    showPressed(false);
}

void PianoKeySprite::showPressed(bool pressed) {
    // Both are null until the first entry, and an image may be lacking; the order then stays as it
    // is.
    if (normal_ && pressed_) {
        normal_->setLocalZOrder(pressed ? kCovered : kOnTop);
        pressed_->setLocalZOrder(pressed ? kOnTop : kCovered);
    }
}

}  // namespace ZanuApp::Controls
