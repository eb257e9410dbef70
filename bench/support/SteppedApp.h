#pragma once

#include <filesystem>
#include <string>

#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/input/Listeners.h"
#include "support/engine/Folders.h"

/// The whole app but its Java part, in this process, with frames that run only when they are asked for.
class SteppedApp {
public:
    static SteppedApp& get();
    SteppedApp();

    std::filesystem::path dataFolder() const { return folder_.path(); }

    /// Both wait until the page has all its pictures.
    void goHome();
    void open(const std::string& address);

    /// The place is in window points.
    static void touch(Engine::TouchPhase phase, Engine::Vec2 place);
    static void tap(Engine::Vec2 place);

    /// Runs the next sixtieth of a second, and waits until every pixel of it is drawn. Answers whether any changed.
    bool runFrame(Engine::Host::Drawing drawing = Engine::Host::Drawing::IfChanged);

private:
    void settle();

    TemporaryFolder folder_;
    Engine::Window window_;
    Engine::Host host_;
};
