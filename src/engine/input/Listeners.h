#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// Touches, keys, and the kinds of listener that the `EventDispatcher` serves.
namespace Engine {

/// One finger at one moment, in window points. It is a value: keep a copy for as long as you like.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};
using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back, Other };

/// One dispatch. A listener that stops it hides it from every later listener.
class Event {
public:
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// Hears fingers one by one. `onBegan` answers true to claim a touch, and only claimed touches reach the rest.
struct TouchListener {
    bool swallows = false;  ///< hides the touches that it claims from all behind it
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
};

/// Hears every phase of every touch that nobody swallowed, after the one-by-one listeners.
struct AllTouchesListener {
    std::function<void(const Touches&, Event&)> onBegan;
    std::function<void(const Touches&, Event&)> onMoved;
    std::function<void(const Touches&, Event&)> onEnded;
    std::function<void(const Touches&, Event&)> onCancelled;
};

struct KeyListener {
    std::function<void(Key, Event&)> onPressed;
    std::function<void(Key, Event&)> onReleased;
};

/// Hears the custom events of one name.
struct CustomListener {
    std::string name;
    std::function<void()> onEvent;
};

/// Names an added listener. Ids are never used twice, so a stale one is harmless.
enum class ListenerId : std::uint64_t {};
inline constexpr ListenerId kNoListener{};

}  // namespace Engine
