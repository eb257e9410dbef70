#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// A scene that stands between two others while one gives way to the other. Both run meanwhile, and neither hears
/// touches or keys. A subclass shows the change and calls `finish`.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene* incoming) : duration_(duration), incoming_(incoming) {}

    float duration() const { return duration_; }
    Scene* incomingScene() const { return incoming_; }
    /// Null when the transition is the first scene.
    Scene* outgoingScene() const { return outgoing_; }

    /// Lets the incoming scene take over, unless another change has overtaken this one.
    void finish();

    void onEnter() override;
    void onExit() override;

private:
    friend class Stage;

    float duration_;
    Ptr<Scene> incoming_;
    Ptr<Scene> outgoing_;
};

}  // namespace Engine
