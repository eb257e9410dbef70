/*
 * Steps the running scene through a frame and swaps scenes. `replaceScene` only fills `pending_`;
 * `update` acts on it after the posted calls and the scheduler, so a request made by either is
 * carried out in the same frame. `changeScene` then retires the old scene, or hands it to a
 * transition to keep.
 */
#include "engine/scene/Stage.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/TransitionScene.h"

namespace Engine {

Stage& Stage::get() {
    static Immortal<Stage> stage;
    return *stage;
}

void Stage::replaceScene(Scene* scene) {
    if (scene) {
        // Asking for the running scene withdraws a waiting change.
        pending_ = scene == running_ ? nullptr : scene;
    }
}

void Stage::update(float seconds) {
    MainThread::runPosted();
    Scheduler::get().advance(seconds);
    if (pending_) {
        changeScene();
    }
}

void Stage::clear() {
    pending_ = nullptr;
    retire(running_);
    ReleasePool::drain();
}

void Stage::retire(Ptr<Scene>& scene) {
    if (scene) {
        scene->onExit();
        scene->cleanup();
        scene = nullptr;
    }
}

void Stage::changeScene() {
    const Ptr<Scene> next = std::move(pending_);
    auto* const transition = dynamic_cast<TransitionScene*>(next.get());
    EventDispatcher::get().setInputEnabled(transition == nullptr);

    // The ending transition lets go of the scene first, or retiring it would also exit and clean
    // up the scene about to run.
    if (auto* ending = dynamic_cast<TransitionScene*>(running_.get()); ending && ending->incoming_ == next) {
        ending->incoming_ = nullptr;
    }
    if (transition) {
        transition->outgoing_ = std::move(running_);
    } else {
        retire(running_);
    }
    // The old scene's destructors must have run before the new one enters, even for nodes made in this frame.
    ReleasePool::drain();

    running_ = next;
    // A scene that comes out of a transition was entered there already.
    if (!next->isRunning()) {
        next->onEnter();
    }
    next->onEnterTransitionDidFinish();
}

}  // namespace Engine
