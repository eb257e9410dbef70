/*
 * Passes the touch phases on to child sprites and turns the back key into a delayed step back
 * through the navigator. The touch hooks differ just in the `BaseSprite` member that they give to
 * `childTouchDispatcher`.
 */
#include "shell/scenes/BaseLayer.h"

#include "engine/actions/Actions.h"
#include "shell/Navigator.h"
#include "ui/sprites/BaseSprite.h"

namespace ZanuApp::Common {
namespace {

using Engine::Event;
using Engine::Touches;
namespace Navigator = Services::Navigator;

constexpr float kExitDelaySeconds = 0.5F;

}  // namespace

void BaseLayer::onTouchesBeganCustom(const Touches& touches, Event& event) {
    BaseSprite::childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesBegan);
}

void BaseLayer::onTouchesMovedCustom(const Touches& touches, Event& event) {
    BaseSprite::childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesMoved);
}

void BaseLayer::onTouchesEndedCustom(const Touches& touches, Event& event) {
    BaseSprite::childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesEnded);
}

void BaseLayer::onTouchesCancelledCustom(const Touches& touches, Event& event) {
    BaseSprite::childTouchDispatcher(this, touches, event, &BaseSprite::onTouchesCancelled);
}

void BaseLayer::onKeyReleased(Engine::Key key, Event& /*event*/) {
    // A layer hears keys before any dialog does, but the key is the dialog's.
    const bool isUnderDialog = Navigator::getBackkeyDepth() > 1;
    // The page's scene holds 120, which is depth 1, and a dialog that takes 119 makes it 2. The
    // depth is read when the key is released, not again when the delay ends.
    if (key == Engine::Key::Back && !isUnderDialog) {
        runAction(Engine::Actions::after(kExitDelaySeconds, [this] { exit(); }));
    }
}

void BaseLayer::exit() {
    // On a page with nothing behind it this quits the application, unless another page is pending.
    Navigator::navigateBack();
}

}  // namespace ZanuApp::Common
