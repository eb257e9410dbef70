#include "engine/host/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

namespace Engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void startVideo() {
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // GLX where it can give an ES context: a software renderer then shares each frame's memory with the X server,
    // whereas EGL sends the frame through a socket, and touches wait for that.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("there is no display to open a window on");
    }
    SDL_StopTextInput();
}

void askForOpenGlEs2() {
    constexpr int kBitsPerChannel = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    }
}

}  // namespace

Window::Window(const std::string& title, Size pixels)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    startVideo();
    askForOpenGlEs2();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(pixels.width), static_cast<int>(pixels.height), SDL_WINDOW_OPENGL));
    if (!window_) {
        fail("cannot open a window");
    }
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        fail("the display has no OpenGL ES 2");
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop keeps the pace, and can hear input while it waits
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

bool Window::canSleepOnEvents() const {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "x11" || driver == "wayland";
}

}  // namespace Engine
