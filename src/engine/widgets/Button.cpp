/*
 * Keeps two sprites and an optional title centred on the widget, and shows one of the sprites at a
 * time. Every change of size goes through setContentSize, which places the parts anew, and the
 * press callbacks only switch visibility through showPressed.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace Engine {
namespace {

// Below the title, which is added without a z of its own.
constexpr int kImageZ = -1;
constexpr float kTitleFontSize = 14;

}  // namespace

Button::Button() : normal_(Sprite::create()), pressed_(Sprite::create()) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(normal_, kImageZ);
    addChild(pressed_, kImageZ);
    showPressed(false);
}

void Button::loadImages(const std::string& normal, const std::string& pressed) {
    loadNormalImage(normal);
    if (!pressed.empty()) {
        pressed_->setTexture(pressed);
    }
}

void Button::loadNormalImage(const std::string& file) {
    // The order matters: the size follows only an image that has loaded.
    if (!file.empty() && normal_->setTexture(file)) {
        setContentSize(normal_->contentSize());
    }
}

std::string Button::titleText() const {
    return title_ ? title_->text() : "";
}

void Button::setTitleText(const std::string& text) {
    setTitle(Label::createWithSystemFont(text, "sans-serif", kTitleFontSize));
}

void Button::setTitle(Label* title) {
    removeChild(title_);
    title_ = title;
    addChild(title_);
    // The size stays the same; the call centres the new title.
    setContentSize(contentSize());
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    for (Node* part : std::initializer_list<Node*>{normal_, pressed_, title_}) {
        if (part) {
            part->setPosition(size.centre());
        }
    }
}

void Button::showPressed(bool pressed) {
    pressed_->setVisible(pressed && pressed_->texture());
    normal_->setVisible(!pressed_->isVisible());
}

}  // namespace Engine
