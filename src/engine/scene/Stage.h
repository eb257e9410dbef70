#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// Runs one scene at a time and moves time on for it. The host drives it, once a frame.
class Stage {
public:
    static Stage& get();

    Scene* runningScene() const { return running_; }
    /// The scene that the next frame will run, if a change is waiting.
    Scene* pendingScene() const { return pending_; }

    /// Runs `scene` from the next frame on, as the first scene or in place of the running one. The last call wins.
    void replaceScene(Scene* scene);

    /// While animation is stopped the host runs no frames.
    bool isAnimating() const { return animating_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }

    /// The shortest time between two frames, in seconds.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Asks the host to end the application.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// The part of a frame between input and drawing: posted calls, actions and timers, a waiting scene change.
    void update(float seconds);

    /// Ends and destroys every scene.
    void clear();

private:
    friend class TransitionScene;

    static void retire(Ptr<Scene>& scene);
    void changeScene();

    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    float frameInterval_ = 1.0F / 60;
    bool animating_ = true;
    bool quitting_ = false;
};

}  // namespace Engine
