/*
 * Gives a test its own X server and works on the one window in it. The constructor starts Xvfb,
 * takes the display number from its output and connects; xdotool runs with that number in DISPLAY,
 * while the other methods use the open connection. Failed X requests are ignored, so a window that
 * has gone shows up as 0 or an empty image.
 */
#include "e2e/Desktop.h"

#include <csignal>
#include <regex>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

Desktop::Desktop() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "2400x1200x24", "-nolisten", "tcp"}) {
    // The server prints its number, on a line of its own, once it is ready.
    const auto connect = [this] {
        // The added line break lets a number on the very first line match. The one after it makes
        // sure that the number is complete.
        const std::string output = "\n" + server_.output();
        if (std::smatch number; std::regex_search(output, number, std::regex("\n([0-9]+)\n"))) {
            name_ = ":" + number.str(1);
            display_ = XOpenDisplay(name_.c_str());
        }
        return display_ != nullptr;
    };
    if (!eventually(connect)) {
        throw std::runtime_error("Xvfb did not start: " + server_.output());
    }
    // Xlib's default handler would end the test process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go at any moment
}

Desktop::~Desktop() {
    // The connection closes before the server stops, because Xlib ends a process that loses its
    // server.
    XCloseDisplay(display_);
    server_.signal(SIGTERM);
    server_.waitForExit();
}

std::string Desktop::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, {{"DISPLAY", name_}});
    if (tool.waitForExit() != 0) {
        throw std::runtime_error("xdotool failed: " + tool.output());
    }
    return tool.output();
}

unsigned long Desktop::window() const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    Window shown = 0;
    for (unsigned int at = 0; at < count; ++at) {
        if (XWindowAttributes about;
            XGetWindowAttributes(display_, children[at], &about) && about.map_state == IsViewable) {
            // Children are listed from bottom to top, so the last viewable one is the topmost.
            shown = children[at];
        }
    }
    XFree(children);
    return shown;
}

Engine::Image Desktop::screenshot() const {
    const Window shown = window();
    XWindowAttributes about;
    XImage* grab = XGetWindowAttributes(display_, shown, &about)
                       ? XGetImage(display_, shown, 0, 0, about.width, about.height, AllPlanes, ZPixmap)
                       : nullptr;
    if (!grab) {
        return {};
    }
    Engine::Image image(about.width, about.height);
    for (int y = 0; y < about.height; ++y) {
        // Rows are found through bytes_per_line, as they may be longer than their pixels.
        const auto* bgr = reinterpret_cast<const std::uint8_t*>(grab->data + y * grab->bytes_per_line);
        for (int x = 0; x < about.width; ++x, bgr += 4) {
            image.setPixel(x, y, {bgr[2], bgr[1], bgr[0], Engine::kOpaque});
        }
    }
    XDestroyImage(grab);
    return image;
}

void Desktop::closeWindow() const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window(),
                             .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, event.xclient.window, False, NoEventMask, &event);
    // Waits until the server has taken the message, which could otherwise sit in the output
    // buffer.
    XSync(display_, False);
}
