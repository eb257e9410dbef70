#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "ui/buttons/ClickCallback.h"

namespace ZanuApp::Controls {

/// A switch of two images. A press on it flips it wherever the finger lifts, and then tells the callback.
class ToggleButton : public Engine::Sprite {
public:
    static ToggleButton* create(std::string onImage, std::string offImage, ClickCallback callback, bool on);
    ToggleButton(std::string onImage, std::string offImage, ClickCallback callback, bool on);

    bool isOn() const { return on_; }
    /// A sound file to play in place of the usual tap sound.
    void setTapSfx(std::string file) { tapSound_ = std::move(file); }

    void onEnter() override;

private:
    void toggle();
    void showState();

    std::string onImage_;
    std::string offImage_;
    ClickCallback callback_;
    bool on_;
    std::string tapSound_;
    Engine::ListenerId listener_ = Engine::kNoListener;
};

}  // namespace ZanuApp::Controls
