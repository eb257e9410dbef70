#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace ZanuApp::Controls {

/// The face of a flyout's button: a flat box with a title.
class Button : public Engine::Sprite {
public:
    static constexpr Engine::Size kDefaultSize{45, 15};
    static constexpr Engine::Color3 kDefaultColor{238, 238, 238};

    static Button* create() { return Engine::makePooled<Button>(); }
    bool init(Engine::Size size = kDefaultSize, Engine::Color3 color = kDefaultColor);

    /// Each call adds a label.
    void setTitle(const std::string& title, int fontSize, Engine::Color3 textColor = Engine::kBlack);
    void setTitle(const std::string& title, int fontSize, Engine::Size size, Engine::Color3 textColor,
                  Engine::Color3 boxColor);
    const std::string& getTitle() const { return title_; }

private:
    std::string title_;
};

}  // namespace ZanuApp::Controls
