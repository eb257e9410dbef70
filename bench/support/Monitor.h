#pragma once

#include <string>

#include "e2e/Desktop.h"
#include "engine/base/Geometry.h"

inline constexpr Engine::Size kWindowPixels{1366, 768};

/// The X server that all measurements share, seen as its user would: one pixel at a time, and with a mouse. Places are
/// in pixels from the top left of a window that stands in the middle.
class Monitor {
public:
    static Monitor& get();
    Monitor();
    ~Monitor();

    /// The value for DISPLAY.
    const std::string& name() const { return desktop_.name(); }

    Engine::Color3 colorAt(Engine::Vec2 place) const;
    void movePointer(Engine::Vec2 place) const;
    void setButton(bool down) const;

private:
    Engine::Vec2 onScreen(Engine::Vec2 place) const;

    Desktop desktop_;
    _XDisplay* display_;
};
