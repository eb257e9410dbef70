#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/engine/Process.h"

/// An X server of the test's own. It has no window manager, and the app's window is the only one on it.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    /// Runs xdotool, and answers what it printed.
    std::string xdotool(std::vector<std::string> arguments) const;

    /// The id of the window that shows, or 0.
    unsigned long window() const;
    /// What that window shows; empty when there is none.
    Engine::Image screenshot() const;
    /// Does what a window's close button does.
    void closeWindow() const;

private:
    Process server_;
    std::string name_;
    struct _XDisplay* display_ = nullptr;
};
