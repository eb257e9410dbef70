#pragma once

#include <functional>
#include <optional>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Controls {

/// Follows a finger on a control whose look changes while it is pressed, and sees to it that the resting look comes
/// back however the touch ends. The control owns it, and says through an `Effect` what each step looks like.
class Press {
public:
    static constexpr float kClickDelaySeconds = 0.2F;  // lets the press animation show first
    static constexpr float kPressedScale = 0.9F;

    enum class Readiness {
        AtRest,  ///< takes a touch only while no finger and no action is on it, and notes its resting look then
        Always,  ///< takes every touch, and keeps the resting look that it had at the first
    };
    /// Where a release counts.
    enum class Target { RestingBox, PresentBox };

    struct Effect {
        bool swallows = true;
        Readiness readiness = Readiness::AtRest;
        Target target = Target::RestingBox;
        std::function<void(const Engine::Touch&)> onPressed;
        /// Brings the resting look back. The control's actions have been stopped.
        std::function<void(bool draggedOut)> onRest;
        /// A release that counts. It calls `settle`, at once or later.
        std::function<void(const Engine::Touch&)> onReleased;
    };

    explicit Press(Engine::Node& control) : control_(control) {}

    Engine::ListenerId listen(Effect effect);

    /// Whether the pressed look has been given up before a release that counts.
    bool hasMovedOut() const { return movedOut_; }
    /// Returns to the resting look, unless the finger's leaving has done so.
    void settle();
    /// For a control that will hear no more of the finger on it: returns to the resting look at once.
    void abandon();

    Engine::Size restingSize() const { return resting_.value_or(Look{}).size; }

    // Animations around the resting scale

    Engine::ActionPtr shrink() const;
    Engine::ActionPtr growBack() const;
    Engine::ActionPtr squash() const;
    Engine::ActionPtr wobbleBack() const;

private:
    struct Look {
        float scale = 1;
        Engine::Size size;
        Engine::Rect box;
    };

    bool isAtRest() const { return !held_ && control_.runningActionCount() == 0; }
    bool begin(const Effect& effect, const Engine::Touch& touch);
    bool counts(Target target, const Engine::Touch& touch) const;
    void leave(bool draggedOut);
    float restingScale() const { return resting_.value_or(Look{}).scale; }

    Engine::Node& control_;
    std::optional<Look> resting_;
    std::function<void(bool)> onRest_;
    bool held_ = false;
    bool movedOut_ = false;
};

}  // namespace ZanuApp::Controls
