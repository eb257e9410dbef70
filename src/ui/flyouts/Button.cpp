/*
 * Turns a sprite into a coloured box and lays a centred title on it. The longer setTitle calls
 * init first, because the label's place and greatest width come from the content size.
 */
#include "ui/flyouts/Button.h"

#include "ui/VxLabel.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls {
namespace {

constexpr float kTitleMargin = 2;

}  // namespace

bool Button::init(Engine::Size size, Engine::Color3 color) {
    setTextureRect({{}, size});
    setColor(color);
    return true;
}

void Button::setTitle(const std::string& title, int fontSize, Engine::Color3 textColor) {
    title_ = title;
    if (Node* label = VxLabel::createTextLabel(title, static_cast<float>(fontSize))) {
        label->setPosition(contentSize().centre());
        label->setColor(textColor);
        // The default width of 45 leaves 45 - 2 * 2 = 41 for the text.
        shrinkToWidth(label, contentSize().width - 2 * kTitleMargin);
        addChild(label);
    }
}

void Button::setTitle(const std::string& title, int fontSize, Engine::Size size, Engine::Color3 textColor,
                      Engine::Color3 boxColor) {
    init(size, boxColor);
    setTitle(title, fontSize, textColor);
}

}  // namespace ZanuApp::Controls
