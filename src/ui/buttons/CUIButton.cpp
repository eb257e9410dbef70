/*
 * Builds image buttons and routes their taps. Each factory ends in the createButton that takes
 * five strings, which attaches the name, action and text as user data and binds a ClickBehavior to
 * handleTouchEnded. A tap first flips a toggle button, then runs a callback if there is one, or
 * else has ClickBehavior run the sender's command. The layer factories put the button inside a
 * layer of a given size, and getButtonCore gets a button back from its layer through kCoreTag.
 */
#include "ui/buttons/CUIButton.h"

#include "core/util/Screen.h"
#include "ui/TapSounds.h"
#include "ui/buttons/CustomUserData.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Layer;
using Engine::Size;

// The comparison with this name is exact, and it silences only the sound of the press.
constexpr const char* kSilentButtonName = "homeTile";

// The size goes to the layer alone and the button keeps its scale, so the two may differ;
// layerFitting scales the button first.
Layer* layerAround(CUIButton* button, Size size) {
    Layer* const layer = Layer::create();
    layer->addChild(button);
    layer->setContentSize(size);
    return layer;
}

Layer* layerFitting(CUIButton* button, Size size) {
    // A button whose image is missing has no size to scale from.
    if (button->contentSize() != Size{}) {
        button->setScale(Common::Utilities::getScaleF(button->contentSize(), size));
    }
    return layerAround(button, size);
}

}  // namespace

CUIButton* CUIButton::createButton(const std::string& name, const std::string& image, const std::string& action,
                                   const Engine::Rect& /*unused*/) {
    return createButton(name, "", "", image, action);
}

CUIButton* CUIButton::createButton(const std::string& name, const std::string& image, SenderCallback callback) {
    CUIButton* const button = createButton(name, image, "");
    // With the tag set here, getButtonCore can find the button if the caller adds it to a layer.
    button->setTag(kCoreTag);
    button->onClick(std::move(callback));
    return button;
}

CUIButton* CUIButton::createButton(const std::string& name, const std::string& text, const std::string& title,
                                   const std::string& image, const std::string& action) {
    CUIButton* const button = create(name);
    if (!title.empty()) {
        button->setTitleText(title);
    }
    Common::DomUtils::setData(button, CustomUserData::kKey, CustomUserData{name, action, text});
    // Both images are the same at first; toggleState later swaps the normal one.
    button->loadImages(image, image);
    button->behavior_ = std::make_unique<ClickBehavior>(button);
    // The button owns the behaviour, while the handler holds the button by a raw pointer, which
    // does not keep it alive.
    button->behavior_->onClick(std::bind_front(&CUIButton::handleTouchEnded, button));
    return button;
}

CUIButton* CUIButton::createToggleButton(const std::string& name, const std::string& normalImage,
                                         const std::string& pressedImage, const std::string& action, bool pressed) {
    // The first image must agree with the pressed state set below, since toggleState picks an
    // image only after a flip. A button created with pressed true starts on pressedImage, and its
    // first tap brings normalImage.
    CUIButton* const button = createButton(name, pressed ? pressedImage : normalImage, action);
    button->setToggleButton(true);
    button->setNormalUrl(normalImage);
    button->setPressedUrl(pressedImage);
    button->setPressed(pressed);
    button->behavior_->setImmediate(true);
    return button;
}

Layer* CUIButton::createButtonWithLayer(const std::string& name, const std::string& image, const std::string& action) {
    CUIButton* const button = createButton(name, image, action);
    return layerAround(button, button->contentSize());
}

Layer* CUIButton::createButtonWithLayer(const std::string& name, const std::string& image, const std::string& action,
                                        Size size) {
    return layerFitting(createButton(name, image, action), size);
}

Layer* CUIButton::createButtonWithLayer(const std::string& name, const std::string& image, SenderCallback callback) {
    CUIButton* const button = createButton(name, image, "");
    button->setTag(kCoreTag);
    // The callback is kept in targetCall_, the second choice in handleTouchEnded, so a callback_
    // set on the button goes before it.
    button->targetCall_ = std::move(callback);
    return layerAround(button, button->contentSize());
}

Layer* CUIButton::createButtonWithLayer(const std::string& name, const std::string& image, SenderCallback callback,
                                        Size size) {
    CUIButton* const button = createButton(name, image, "");
    button->targetCall_ = std::move(callback);
    return layerFitting(button, size);
}

Layer* CUIButton::createButtonWithSoundEffect(const std::string& name, const std::string& text,
                                              const std::string& title, const std::string& image,
                                              SenderCallback callback, Size size) {
    CUIButton* const button = createButton(name, text, title, image, "");
    button->setTag(kCoreTag);
    button->targetCall_ = std::move(callback);
    return layerAround(button, size);
}

CUIButton* CUIButton::getButtonCore(const Node* layer) {
    // The cast gives null for a tagged child that is not a CUIButton. The layer itself must not be
    // null.
    return dynamic_cast<CUIButton*>(layer->childByTag(kCoreTag));
}

void CUIButton::toggleState() {
    if (toggles_) {
        // The flip comes before the choice of image: from false, pressed_ becomes true and
        // pressedUrl_ is loaded. Buttons that do not toggle keep both state and image.
        pressed_ = !pressed_;
        loadNormalImage(pressed_ ? pressedUrl_ : normalUrl_);
    }
}

void CUIButton::handleTouchEnded(Object* sender) {
    // This goes first, so that a callback which asks for the pressed state sees the new one.
    toggleState();
    // A copy, since the callback may replace itself.
    if (const SenderCallback callback = callback_ ? callback_ : targetCall_) {
        callback(sender);
    } else {
        // Reached only when both callbacks are empty, so a callback replaces the button's action
        // and does not add to it.
        ClickBehavior::runCommandOf(dynamic_cast<Node*>(sender));
    }
}

void CUIButton::onPressStateChangedToPressed() {
    if (name() != kSilentButtonName) {
        TapSounds::playPressed();
    }
}

}  // namespace ZanuApp::Controls
