#include "ui/buttons/ClickBehavior.h"

#include "core/sound/AudioManager.h"
#include "shell/ProtocolHandler.h"
#include "ui/buttons/CustomUserData.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

using Common::ProtocolHandler;
using Engine::TouchEventType;

constexpr float kDip = 0.02F;

const CustomUserData* recordOf(const Engine::Node* node) {
    return Common::DomUtils::getData<CustomUserData>(node, CustomUserData::kKey);
}

}  // namespace

ClickBehavior::ClickBehavior(Engine::Widget* widget) : widget_(widget) {
    widget->setTouchCallback(std::bind_front(&ClickBehavior::genericBottonsTouchHandler, this));
}

ClickBehavior::~ClickBehavior() {
    if (widget_) {
        widget_->setTouchCallback(nullptr);
    }
}

void ClickBehavior::runCommandOf(const Engine::Node* node) {
    const CustomUserData* const record = recordOf(node);
    if (!record || record->action.empty()) {
        return;
    }
    if (record->action != ProtocolHandler::playEffect) {
        ProtocolHandler::getInstance()->execute(record->action);
    } else if (!record->strings.empty()) {
        Common::AudioManager::getInstance()->playEffect(record->strings.front(), false);
    }
}

void ClickBehavior::genericBottonsTouchHandler(Engine::Object* sender, TouchEventType type) {
    const CustomUserData* const record = recordOf(widget_.get());
    if (!record || record->action == ProtocolHandler::NoAction || type == TouchEventType::Moved) {
        return;
    }
    const Engine::Ptr<Engine::Widget> widget = widget_.get();
    const float change = type == TouchEventType::Began ? -kDip : kDip;
    const Engine::Vec2 scale{widget->scaleX() + change, widget->scaleY() + change};
    widget->setScale(scale.x, scale.y);
    if (type == TouchEventType::Ended) {
        handleTouchEnded(sender);
        // Whatever the click did, the widget ends at its resting scale. An action would race with the next press.
        widget->setScale(scale.x, scale.y);
    }
}

void ClickBehavior::handleTouchEnded(Engine::Object* /*sender*/) {
    if (const SenderCallback handler = handler_) {
        handler(widget_.get());
    } else {
        runCommandOf(widget_.get());
    }
}

}  // namespace ZanuApp::Controls
