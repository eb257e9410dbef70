#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace Engine {

/// The window, with an OpenGL ES 2 context that is current on the thread that made it.
class Window {
public:
    /// Throws `std::runtime_error`, with a line for the user, when there is no display or it cannot draw.
    Window(const std::string& title, Size pixels);

    /// A window manager may have given another size than was asked for.
    Size size() const;
    /// Shows what has been drawn.
    void present();

    /// Whether waiting for an event really sleeps. With other video drivers the wait polls.
    bool canSleepOnEvents() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace Engine
