/*
 * Ties a back key listener to a node, so that it acts only while that node is running.
 */
#include "shell/BackKey.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "shell/Navigator.h"

namespace ZanuApp::Common::Utilities {

Engine::ListenerId addBackKeyListeners(Engine::Node* node, std::function<void()> callback, int priority) {
    Engine::KeyListener listener;
    // The weak reference keeps the listener from prolonging the node's life. `held` then keeps the
    // node alive until the callback returns, even if that closes the page.
    listener.onReleased = [watched = Engine::Weak(node), callback = std::move(callback)](Engine::Key key,
                                                                                         Engine::Event& event) {
        const Engine::Ptr<Engine::Node> held = watched.get();
        if (key == Engine::Key::Back && held && held->isRunning()) {
            // A node that is not running leaves the event to later listeners.
            event.stop();
            callback();
        }
    };
    return Engine::EventDispatcher::get().addWithPriority(std::move(listener), priority);
}

Engine::ListenerId addBackKeyListeners(Engine::Node* node, std::function<void()> callback) {
    return addBackKeyListeners(node, std::move(callback), Services::Navigator::useAndGetCurrentBackkeyPriority(node));
}

}  // namespace ZanuApp::Common::Utilities
