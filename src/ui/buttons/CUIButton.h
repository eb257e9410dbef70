#pragma once

#include <memory>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "ui/buttons/ClickBehavior.h"

namespace ZanuApp::Controls {

/// A button that carries a command, and may toggle between two images. A click runs its callback if it has one, and
/// otherwise its command. `action` is always a command or a page's address.
class CUIButton : public Engine::Button {
public:
    static constexpr int kCoreTag = 999;

    /// Without images, record or behaviour.
    static CUIButton* create(const std::string& name) { return Engine::makePooled<CUIButton>(name); }
    explicit CUIButton(const std::string& name) { setName(name); }

    static CUIButton* createButton(const std::string& name, const std::string& image, const std::string& action,
                                   const Engine::Rect& unused = {});
    static CUIButton* createButton(const std::string& name, const std::string& image, SenderCallback callback);
    /// `text` only goes into the record; `title` shows on the button.
    static CUIButton* createButton(const std::string& name, const std::string& text, const std::string& title,
                                   const std::string& image, const std::string& action);
    static CUIButton* createToggleButton(const std::string& name, const std::string& normalImage,
                                         const std::string& pressedImage, const std::string& action, bool pressed);

    // A layer with a button at its origin. Given a size, the layer has that size and the button is scaled to fit it.

    static Engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image,
                                                const std::string& action);
    static Engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image,
                                                const std::string& action, Engine::Size size);
    static Engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image,
                                                SenderCallback callback);
    static Engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image,
                                                SenderCallback callback, Engine::Size size);
    /// This one leaves the button's scale alone.
    static Engine::Layer* createButtonWithSoundEffect(const std::string& name, const std::string& text,
                                                      const std::string& title, const std::string& image,
                                                      SenderCallback callback, Engine::Size size);
    /// Finds the button of a layer that has a callback and was not scaled to fit.
    static CUIButton* getButtonCore(const Engine::Node* layer);

    void onClick(SenderCallback callback) { callback_ = std::move(callback); }
    /// A member of another object to call when there is no callback. The button does not keep that object alive.
    template <class Target>
    void onClick(Target* target, void (Target::*operation)(Object*)) {
        targetCall_ = callOn(target, operation);
    }

    void setToggleButton(bool toggles) { toggles_ = toggles; }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    void setNormalUrl(std::string image) { normalUrl_ = std::move(image); }
    void setPressedUrl(std::string image) { pressedUrl_ = std::move(image); }
    /// Flips a toggle button and its image.
    void toggleState();

    void handleTouchEnded(Object* sender);

protected:
    void onPressStateChangedToPressed() override;

private:
    SenderCallback callback_;
    SenderCallback targetCall_;
    std::unique_ptr<ClickBehavior> behavior_;
    bool toggles_ = false;
    bool pressed_ = false;
    std::string normalUrl_;
    std::string pressedUrl_;
};

}  // namespace ZanuApp::Controls
