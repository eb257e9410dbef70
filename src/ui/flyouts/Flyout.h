#pragma once

#include <string>
#include <vector>

#include "ui/buttons/ClickCallback.h"
#include "ui/flyouts/OpaqueLayer.h"

namespace Engine {
class Label;
class MenuItem;
}  // namespace Engine

namespace ZanuApp::Controls {

class div;

/// A modal question over the running scene: a title, a message, OK and Cancel. Nothing beneath it takes a touch. The
/// back key and a tap outside its panel close it without an answer, and once closed it cannot be shown again.
class Flyout : public OpaqueLayer {
public:
    static constexpr int kTag = 9012;

    /// The texts are shown as they are. Either callback may be empty.
    static Flyout* create(const std::string& name, const std::string& title, const std::string& message,
                          SenderCallback accept, SenderCallback reject);
    Flyout(const std::string& name, std::string title, std::string message, SenderCallback accept,
           SenderCallback reject);
    ~Flyout() override;
    /// Builds what the flyout shows. `create` calls it, once.
    bool init() override;

    /// Does nothing without a running scene, or when the flyout is up already.
    void show();
    void hide() { removeFromParent(); }
    void onBackKeyHandler() { hide(); }

    // Each tells its callback, then closes.
    void onAccept(Object* item);
    void onReject(Object* item);

    const std::string& getTitle() const { return title_; }
    const std::string& getMsg() const { return message_; }
    /// These add a label.
    void setTitle(const std::string& title);
    void setMsg(const std::string& message);
    /// These change the label that is there.
    void updateTitle(const std::string& title);
    void updateMsg(const std::string& message);

    /// Adds OK and Cancel.
    void createMenu();
    /// As wide as its text needs. Only the x of `position` counts.
    static Engine::MenuItem* createButton(const std::string& text, Engine::Vec2 position, int fontSize,
                                          const std::string& pressedColor, SenderCallback action);

    div* panel() const { return panel_; }

    /// Claims every touch.
    bool onTouchBegan(const Engine::Touch& touch);
    void onEnter() override;
    void cleanup() override;

protected:
    static constexpr const char* kPressedButtonColor = "c5c5c5";

    /// The first step of every flyout's `init`: the dimming, and an empty panel.
    void initPanel();

    /// Scales a measure that was chosen for a design 960 points wide.
    static float scaledToDesign(float measure);
    void addMenu(const std::vector<Engine::MenuItem*>& buttons);
    void adoptTitle(const std::string& title, Engine::Label* label);
    void reportAccept(Object* item) const;

private:
    void addText(Engine::Label* label, float y);
    void releaseBackKey();

    SenderCallback accept_;
    SenderCallback reject_;
    div* panel_ = nullptr;
    std::string title_;
    std::string message_;
    Engine::Label* titleLabel_ = nullptr;
    Engine::Label* messageLabel_ = nullptr;
    Engine::ListenerId backKeyListener_ = Engine::kNoListener;
    bool closed_ = false;
};

}  // namespace ZanuApp::Controls
