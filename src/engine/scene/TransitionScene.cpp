/*
 * Enters the incoming scene along with the transition, passes it to the `Stage` on `finish`, and
 * on exit retires whichever scenes it still holds.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/scene/Stage.h"

namespace Engine {

void TransitionScene::finish() {
    Stage& stage = Stage::get();
    // A change already waiting keeps its place.
    if (stage.runningScene() == this && !stage.pendingScene()) {
        stage.replaceScene(incoming_);
    }
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (incoming_) {
        incoming_->onEnter();
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    Stage::retire(outgoing_);
    Stage::retire(incoming_);  // still here only if it never took over
}

}  // namespace Engine
