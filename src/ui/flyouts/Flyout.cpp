/*
 * Runs a modal panel with a title, a message and buttons for accepting or rejecting. init builds
 * the content, show puts the flyout on the running scene, and onEnter then takes over the back
 * key. A button reports to its callback and then calls hide, while a touch outside the panel goes
 * straight to hide. cleanup marks the flyout closed and lets go of the back key, which the
 * destructor does as well.
 */
#include "ui/flyouts/Flyout.h"

#include <algorithm>
#include <cmath>

#include "core/resources/ResourceLoader.h"
#include "core/util/Colors.h"
#include "core/util/Screen.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"
#include "shell/BackKey.h"
#include "shell/Navigator.h"
#include "ui/TapSounds.h"
#include "ui/VxLabel.h"
#include "ui/div.h"
#include "ui/flyouts/Button.h"
#include "ui/flyouts/FlyoutMenu.h"

namespace ZanuApp::Controls {
namespace {

using Engine::EventDispatcher;
using Engine::Label;
using Engine::MenuItem;
namespace Utilities = Common::Utilities;

constexpr float kPanelHeight = 100;
constexpr float kIndent = 50;
constexpr float kGap = 10;
constexpr float kMenuY = 20;
constexpr float kTitleFontSize = 10;
constexpr int kFontSize = 9;
constexpr float kReferenceWidth = 960;

float leftEdge() {
    return Utilities::getVisibleOrigin().x + kIndent;
}

}  // namespace

Flyout* Flyout::create(const std::string& name, const std::string& title, const std::string& message,
                       SenderCallback accept, SenderCallback reject) {
    return Engine::makePooled<Flyout>(name, title, message, std::move(accept), std::move(reject));
}

Flyout::Flyout(const std::string& name, std::string title, std::string message, SenderCallback accept,
               SenderCallback reject)
    : accept_(std::move(accept)), reject_(std::move(reject)), title_(std::move(title)), message_(std::move(message)) {
    setName(name);
}

bool Flyout::init() {
    // The panel comes first, as the texts and the menu are added to it. setMsg and setTitle are
    // passed the very fields that they assign, which std::string allows.
    initPanel();
    setMsg(message_);
    setTitle(title_);
    createMenu();
    return true;
}

void Flyout::initPanel() {
    OpaqueLayer::init();
    setTag(kTag);
    panel_ = div::create({contentSize().width, kPanelHeight});
    panel_->setColor(Engine::kWhite);
    panel_->setPosition(contentSize().centre());
    addChild(panel_);
    // onTouchBegan answers true for touches inside and outside the panel, so with swallowing on,
    // nothing beneath gets them.
    EventDispatcher::get().add(
        Engine::TouchListener{.swallows = true, .onBegan = std::bind_front(&Flyout::onTouchBegan, this)}, this);
}

Flyout::~Flyout() {
    releaseBackKey();
}

void Flyout::show() {
    Node* const page = Engine::Stage::get().runningScene();
    // Nothing happens without a running scene, while the flyout already has a parent, or once
    // cleanup has set closed_.
    if (!page || parent() || closed_) {
        return;
    }
    // Fingers that are down already would go on playing, painting or clicking beneath.
    EventDispatcher::get().cancelAllTouches();
    page->addChild(this);
}

void Flyout::onEnter() {
    OpaqueLayer::onEnter();
    // Taken on entry, so that the key goes by the order in which flyouts opened, whenever they were built.
    releaseBackKey();
    backKeyListener_ = Utilities::addBackKeyListeners(this, [this] { onBackKeyHandler(); });
}

// Has to bear repeated calls: onEnter calls it before a listener is taken, and cleanup and the
// destructor may both follow.
void Flyout::releaseBackKey() {
    Services::Navigator::unuseCurrentBackkeyPriority(this);
    EventDispatcher::get().remove(backKeyListener_);
}

void Flyout::cleanup() {
    closed_ = true;
    releaseBackKey();
    OpaqueLayer::cleanup();
}

bool Flyout::onTouchBegan(const Engine::Touch& touch) {
    // The panel is as wide as the layer, so a touch that misses it lies above or below.
    if (!panel_->containsWorldPoint(touch.location)) {
        hide();
    }
    return true;
}

void Flyout::reportAccept(Object* item) const {
    if (accept_) {
        accept_(item);
    }
}

void Flyout::onAccept(Object* item) {
    // The callback may drop the last other reference, say by changing the scene. This one keeps
    // the flyout alive until hide has returned.
    const Engine::Ptr<Flyout> held = this;
    reportAccept(item);
    hide();
}

void Flyout::onReject(Object* item) {
    const Engine::Ptr<Flyout> held = this;
    TapSounds::playPush();
    if (reject_) {
        reject_(item);
    }
    hide();
}

void Flyout::setTitle(const std::string& title) {
    adoptTitle(title, VxLabel::createBoldTextLabel(title, kTitleFontSize));
    if (titleLabel_) {
        // The anchor is the label's bottom left: a label 12 high goes to 100 - 12 - 10 = 78, which
        // leaves its top 10 below the panel's edge.
        addText(titleLabel_, panel_->contentSize().height - titleLabel_->contentSize().height - kGap);
    }
}

void Flyout::adoptTitle(const std::string& title, Label* label) {
    title_ = title;
    titleLabel_ = label;
}

void Flyout::setMsg(const std::string& message) {
    message_ = message;
    messageLabel_ = VxLabel::createTextLabel(message, kFontSize);
    if (messageLabel_) {
        addText(messageLabel_, panel_->contentSize().height / 2);
    }
}

void Flyout::addText(Label* label, float y) {
    label->setAnchorPoint(Engine::kAnchorBottomLeft);
    label->setPosition({leftEdge(), y});
    label->setColor(Engine::kBlack);
    panel_->addChild(label);
}

void Flyout::updateTitle(const std::string& title) {
    title_ = title;
    // Rewrites the label in place, where setTitle would add another.
    if (titleLabel_) {
        titleLabel_->setText(title);
    }
}

void Flyout::updateMsg(const std::string& message) {
    message_ = message;
    if (messageLabel_) {
        messageLabel_->setText(message);
    }
}

void Flyout::createMenu() {
    const Common::ResourceLoader& texts = *Common::ResourceLoader::getInstance();
    MenuItem* const ok = createButton(texts.getLocString("message_ok"), {}, kFontSize, kPressedButtonColor,
                                      std::bind_front(&Flyout::onAccept, this));
    // An OK button 45 wide puts this one at 45 + 10 = 55.
    MenuItem* const cancel = createButton(texts.getLocString("message_cancel"), {ok->contentSize().width + kGap, 0},
                                          kFontSize, kPressedButtonColor, std::bind_front(&Flyout::onReject, this));
    addMenu({ok, cancel});
}

void Flyout::addMenu(const std::vector<MenuItem*>& buttons) {
    // Needs at least one button, since back() on an empty vector is undefined. Two buttons 45 wide
    // give a menu of 2 * 45 + 10 = 100.
    const Engine::Size last = buttons.back()->contentSize();
    Node* const menu =
        FlyoutMenu::create(buttons, {static_cast<float>(buttons.size()) * last.width + kGap, last.height});
    menu->setPosition({leftEdge(), kMenuY});
    panel_->addChild(menu);
}

float Flyout::scaledToDesign(float measure) {
    // The design's width, not the window's, so that a button keeps its size on every screen shape.
    return Utilities::kDesignSize.width / kReferenceWidth * measure;
}

MenuItem* Flyout::createButton(const std::string& text, Engine::Vec2 position, int fontSize,
                               const std::string& pressedColor, SenderCallback action) {
    // size() counts bytes, so a letter that takes two in UTF-8 counts twice. At a design width of
    // 480, twenty letters of size 9 give 180 / 2 = 90, and five give 22.5, which is cut to 22 and
    // then raised to the default 45.
    const float textWidth = std::trunc(scaledToDesign(static_cast<float>(fontSize) * static_cast<float>(text.size())));
    const Engine::Size size{std::max(Button::kDefaultSize.width, textWidth), Button::kDefaultSize.height};
    const auto face = [&](Engine::Color3 color) {
        Button* const button = Button::create();
        button->setTitle(text, fontSize, size, Engine::kBlack, color);
        return button;
    };
    MenuItem* const item =
        MenuItem::create(face(Button::kDefaultColor), face(Utilities::parseHexColor(pressedColor)), std::move(action));
    item->setAnchorPoint(Engine::kAnchorBottomLeft);
    // Only x is taken from the position, so the buttons of a menu share y 0.
    item->setPosition({position.x, 0});
    return item;
}

}  // namespace ZanuApp::Controls
