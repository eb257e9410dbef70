#include "ui/dialogs/Messages.h"

#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "ui/VxLabel.h"
#include "ui/div.h"

namespace ZanuApp::Common {
namespace {

namespace Actions = Engine::Actions;

constexpr const char* kBoxImage = "app/ui/msgbox_container.png";
constexpr float kBoxFontSize = 7;
constexpr float kBoxPhaseSeconds = 1;

constexpr const char* kFlyingName = "FlyingMessageLabel";
constexpr float kFlyingFontSize = 8;
constexpr Engine::Color4 kFlyingOutline{0, 0, 0, 155};
constexpr float kFlyingFadeSeconds = 0.2F;
constexpr float kFlightSeconds = 2;
constexpr Engine::Vec2 kFlight{0, 20};

/// Hides the node and all that it holds, until the action shows it for a while.
Engine::ActionPtr appearBriefly(Engine::Node& node, float fadeSeconds, float staySeconds) {
    node.setCascadeOpacityEnabled(true);
    node.setOpacity(0);
    return Actions::sequence(Actions::fadeIn(fadeSeconds), Actions::delay(staySeconds), Actions::fadeOut(fadeSeconds));
}

}  // namespace

void Utilities::showMessage(const std::string& text) {
    Engine::Scene* const scene = Engine::Stage::get().runningScene();
    if (!scene) {
        return;
    }
    Engine::Sprite* const panel = Engine::Sprite::create(kBoxImage);
    auto* const box = Controls::div::create(panel ? panel->contentSize() : Engine::Size{});
    box->addChildInCenter(panel);
    box->addChildInCenter(Controls::VxLabel::createTextLabel(text, kBoxFontSize));
    box->setPosition({getWinSize().width / 2, getWinSize().height / 4});
    scene->addChild(box);
    box->runAction(Actions::sequence(appearBriefly(*box, kBoxPhaseSeconds, kBoxPhaseSeconds),
                                     Actions::call([box] { box->removeAllChildren(); })));
}

void DomUtils::showFlyingMessageOnNode(Engine::Node* target, std::string text) {
    target->removeChild(target->childByName(kFlyingName));
    Utilities::toupper(text);
    Engine::Label* const label = Controls::VxLabel::createBoldTextLabel(text, kFlyingFontSize);
    if (!label) {
        return;
    }
    label->setOutline(kFlyingOutline, 1);

    Engine::Node* const message = Engine::Node::create();
    message->setName(kFlyingName);
    message->addChild(label);
    message->setContentSize(label->contentSize());
    message->setPosition(target->contentSize().centre());
    message->runAction(Actions::spawn(appearBriefly(*message, kFlyingFadeSeconds, kFlightSeconds),
                                      Actions::moveBy(kFlightSeconds, kFlight)));
    target->addChild(message);
}

}  // namespace ZanuApp::Common
