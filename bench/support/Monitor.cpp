/*
 * Reads pixels from an X server and sends it mouse events through one connection. Callers give
 * places within the window, which are first moved to places on the screen. Each event is
 * synchronised, so the server has processed it before the call returns.
 */
#include "support/Monitor.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

using Engine::Vec2;

Monitor& Monitor::get() {
    static Monitor monitor;
    return monitor;
}

// The name comes from the desktop member, which must stay declared before the connection so that
// it is built first and destroyed last.
Monitor::Monitor() : display_(XOpenDisplay(name().c_str())) {}

Monitor::~Monitor() {
    XCloseDisplay(display_);
}

Engine::Color3 Monitor::colorAt(Vec2 place) const {
    const Vec2 pixel = onScreen(place);
    XImage* const grab = XGetImage(display_, DefaultRootWindow(display_), static_cast<int>(pixel.x),
                                   static_cast<int>(pixel.y), 1, 1, AllPlanes, ZPixmap);
    // The bytes of the pixel are taken as blue, green, red, and are copied before the image is
    // destroyed along with them.
    const auto* const bgr = reinterpret_cast<const std::uint8_t*>(grab->data);
    const Engine::Color3 color{bgr[2], bgr[1], bgr[0]};
    XDestroyImage(grab);
    return color;
}

void Monitor::movePointer(Vec2 place) const {
    const Vec2 pixel = onScreen(place);
    XTestFakeMotionEvent(display_, 0, static_cast<int>(pixel.x), static_cast<int>(pixel.y), CurrentTime);
    XSync(display_, False);
}

void Monitor::setButton(bool down) const {
    XTestFakeButtonEvent(display_, Button1, down, CurrentTime);
    XSync(display_, False);
}

Vec2 Monitor::onScreen(Vec2 place) const {
    const Engine::Size screen{static_cast<float>(DisplayWidth(display_, 0)),
                              static_cast<float>(DisplayHeight(display_, 0))};
    // On a 1920x1080 screen this adds 277 and 156; on one of the window's own size, nothing.
    return screen.centre() - kWindowPixels.centre() + place;
}
