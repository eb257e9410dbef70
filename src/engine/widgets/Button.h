#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"

namespace Engine {

class Label;

/// A widget with a resting image, which gives it its size, a pressed image and a title.
class Button : public Widget {
public:
    static Button* create() { return makePooled<Button>(); }
    Button();

    /// An empty or unreadable file leaves that image as it was. Without a pressed image the resting one stays.
    void loadImages(const std::string& normal, const std::string& pressed);
    void loadNormalImage(const std::string& file);
    Sprite* normalImage() const { return normal_; }

    std::string titleText() const;
    /// In the system's font.
    void setTitleText(const std::string& text);
    /// Null takes the title away.
    void setTitle(Label* title);

    void setContentSize(Size size) override;

protected:
    void onPressStateChangedToPressed() override { showPressed(true); }
    void onPressStateChangedToNormal() override { showPressed(false); }

private:
    void showPressed(bool pressed);

    Ptr<Sprite> normal_;
    Ptr<Sprite> pressed_;
    Ptr<Label> title_;
};

}  // namespace Engine
