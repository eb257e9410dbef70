#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"

namespace Engine {

/// Takes the application through its life: launch, frames, background and foreground, and the end. It knows no window
/// and never waits; the `FrameLoop` tells it when.
class Host {
public:
    enum class Drawing {
        IfChanged,
        Always,
        CanvasesOnly,  ///< for a screen that nobody looks at
    };

    explicit Host(Size screenPixels);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    /// Ends the scene and the sound.
    ~Host();

    /// False when there is no application, or it refuses to start. An empty address opens nothing.
    bool launch(const std::string& address);

    /// Everything in a frame but input, or nothing while animation is stopped. Answers whether it drew the screen.
    bool runFrame(Drawing drawing);

    /// Being told the same twice does nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

private:
    Clock::TimePoint lastFrame_;
    bool inBackground_ = false;
    /// In the last frame, so the old scene's memory is free.
    bool sceneHasChanged_ = false;
};

}  // namespace Engine
