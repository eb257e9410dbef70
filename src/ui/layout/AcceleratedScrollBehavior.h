#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Controls {

enum class AcceleratedScrollDirection { Horizontal = 0, Vertical = 1 };

/// What is known of the drag and of the fling that follows it, in points and milliseconds.
struct AcceleratedScrollMeta {
    struct Sample {
        Engine::Vec2 delta;
        std::int32_t time;
    };

    /// The limits scale with the visible width.
    AcceleratedScrollMeta();

    std::deque<Sample> recentMoves;
    float maximumSpeed;
    float acceleration;  ///< negative
    float sign = 1;
    float travelledDistance = 0;
    float elapsedTime = 0;
    float startSpeed = 0;
};

/// Turns the end of a drag into a fling. The owner forwards its touches and follows the finger itself; once the finger
/// lifts, it is handed a step each frame, ever shorter, until the fling comes to rest or a new touch stops it.
class AcceleratedScrollBehavior : public Engine::Object {
public:
    /// Gets a signed distance in points.
    using StepCallback = std::function<void(float)>;

    /// The fling runs on a timer of `target`, which is not kept alive. Hold the result in an `Engine::Ptr`.
    static AcceleratedScrollBehavior* create(Engine::Node* target, StepCallback onStep,
                                             AcceleratedScrollDirection direction);
    AcceleratedScrollBehavior(Engine::Node* target, StepCallback onStep, AcceleratedScrollDirection direction);
    ~AcceleratedScrollBehavior() override;

    virtual void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesMoved(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesEnded(const Engine::Touches& touches, Engine::Event& event);

    /// Starts a fling, if the last few moves went far enough and took long enough to measure.
    void initParameters();
    void onAcceleratedScrollTick(float seconds);

private:
    void stopFling();

    Engine::Weak<Engine::Node> target_;
    std::int64_t lastEventTime_;
    AcceleratedScrollDirection direction_;
    AcceleratedScrollMeta meta_;
    StepCallback onStep_;
};

}  // namespace ZanuApp::Controls
