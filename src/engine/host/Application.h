#pragma once

#include <string>

namespace Engine {

/// Base of the app's delegate. Constructing one makes it the application that the engine drives.
class Application {
public:
    /// Null while there is none.
    static Application* current();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Runs once, when the window exists and the `View` knows its size. False ends the program with a failure.
    virtual bool onLaunchFinished() = 0;
    /// Every touch has been cancelled by now.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// Runs right after `onLaunchFinished`, before the first frame, if the app was started with an address to open.
    virtual void onOpenAddress(const std::string& /*address*/) {}
};

}  // namespace Engine
