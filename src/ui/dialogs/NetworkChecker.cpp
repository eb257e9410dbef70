/*
 * Builds, shows and removes the notice about a missing connection. handleAsPerNetworkState asks
 * the platform and takes one of two paths: show, which builds the dialog if the scene has none, or
 * dispose, which takes it out. No pointer to the dialog is kept; showing, hiding and disposing
 * each search the running scene for the selector that createNoInternetDialogImpl sets. The only
 * state in the object is the optional touch listener.
 */
#include "ui/dialogs/NetworkChecker.h"

#include "core/AppManager.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/resources/ResourceLoader.h"
#include "core/util/Colors.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "ui/VxLabel.h"
#include "ui/dom/DomUtils.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Common {
namespace {

namespace VxLabel = Controls::VxLabel;
using Controls::boxAround;
using Controls::div;
using Engine::Node;
using Engine::Size;

constexpr Size kShareOfScreen{0.7F, 0.45F};
constexpr std::uint8_t kOpacity = 150;
constexpr const char* kBackgroundColor = "00BCD4";
constexpr const char* kPicture = "common/chrome/internetbox/no_internet_deer.png";
constexpr const char* kTextBackdrop = "common/chrome/internetbox/no_internet_night.png";
constexpr float kTopPadding = 10;
constexpr float kTitleFontSize = 20;
constexpr float kTextFontSize = 7;
constexpr float kMessageShareOfHeight = 0.2F;
constexpr Size kFooterMargin{10, 5};

// Null without a running scene as well as without a dialog, since querySelector accepts a null
// root.
Node* findDialog() {
    return DomUtils::querySelector(Engine::Stage::get().runningScene(), NetworkChecker::networkDialogSelectorTag);
}

std::string localised(const std::string& id) {
    return ResourceLoader::getInstance()->getLocString(id);
}

/// The page shows through the dialog, and over a pale one the white letters would be lost without this.
Node* createBackdrop(Size size) {
    Node* const backdrop = Engine::Sprite::create(kTextBackdrop);
    if (backdrop) {
        // Each axis is scaled on its own, so the picture fills the box but may lose its
        // proportions: 200 by 100 in a box of 500 by 270 gives scales of 2.5 and 2.7.
        backdrop->setScaleX(size.width / backdrop->contentSize().width);
        backdrop->setScaleY(size.height / backdrop->contentSize().height);
    }
    return backdrop;
}

div* createTexts(Size size) {
    const std::string message =
        Utilities::format("{0}\n{1}", localised("no_internet_sublabel1_text"), localised("no_internet_sublabel2_text"));
    const std::string footer = Utilities::format("{0} .......", localised("no_internet_bottom_label_text"));

    div* const texts = div::create(size);
    texts->setBackground(createBackdrop(size));
    texts->setPaddingTop(kTopPadding);
    texts->addChildToTop(VxLabel::createBoldTextLabel(localised("no_internet_label_text"), kTitleFontSize));
    texts->addChildToTop(VxLabel::createTextLabelWithDimensions(message, kTextFontSize,
                                                                {size.width, kMessageShareOfHeight * size.height}));
    texts->addChildToBottonRight(boxAround(VxLabel::createTextLabel(footer, kTextFontSize), kFooterMargin));
    return texts;
}

}  // namespace

NetworkChecker* NetworkChecker::getInstance() {
    static NetworkChecker instance;
    return &instance;
}

void NetworkChecker::handleAsPerNetworkState() {
    Engine::log("%s", "ZanuApp::Common::NetworkChecker::handleAsPerNetworkState");
    if (Services::AppManager::platform().isConnectedToInternet()) {
        disposeNoInternetDialog();
    } else {
        showNoInternetDialog();
    }
}

bool NetworkChecker::dialogShown() {
    const Node* const dialog = findDialog();
    return dialog && dialog->isVisible();
}

bool NetworkChecker::disposeNoInternetDialog() {
    disposeNoInternetDialogImpl();
    return true;
}

bool NetworkChecker::showNoInternetDialogImpl() {
    Node* const scene = Engine::Stage::get().runningScene();
    if (!scene) {
        return false;
    }
    Node* dialog = findDialog();
    if (!dialog) {
        dialog = createNoInternetDialogImpl();
        // The dialog is anchored at its centre, so this is the middle of the visible area. A
        // dialog that is found again keeps its place.
        dialog->setPosition(Utilities::getVisibleOrigin() + Utilities::getVisibleSize().centre());
        scene->addChild(dialog);
    }
    dialog->setVisible(true);
    return true;
}

bool NetworkChecker::hideNoInternetDialogImpl() {
    Node* const dialog = findDialog();
    if (dialog) {
        dialog->setVisible(false);
    }
    return dialog != nullptr;
}

bool NetworkChecker::disposeNoInternetDialogImpl() {
    if (!dialogShown()) {
        return false;
    }
    // dialogShown has just found this node, so the search cannot come back null. A hidden dialog
    // does not get this far: it stays in the scene, and the next show makes it visible again.
    findDialog()->removeFromParent();
    touchListener_.reset();
    return true;
}

div* NetworkChecker::createNoInternetDialogImpl() {
    const Size size = Controls::shareOf(Utilities::getVisibleSize(), kShareOfScreen);
    div* const dialog = div::create(size);
    dialog->setCascadeOpacityEnabled(true);
    dialog->setOpacity(kOpacity);
    dialog->setBackground(Engine::Sprite::create(size, Utilities::parseHexColor(kBackgroundColor)));

    div* const picture = boxAround(Engine::Sprite::create(kPicture));
    dialog->addChildToLeft(picture);
    // The texts take the width that the picture leaves. In a dialog 700 wide with a picture of
    // 200, they are 500 wide and centred at 200 + 250 = 450, so they end at the right edge.
    dialog->addChildToLeft(createTexts({size.width - picture->contentSize().width, size.height}));
    // Without the selector findDialog would miss this dialog, and each check without a connection
    // would add another.
    DomUtils::setSelector(dialog, networkDialogSelectorTag);
    return dialog;
}

void NetworkChecker::initTouchListener() {
    // Only stored here; registering it is left to the page.
    touchListener_ = Engine::TouchListener{.onBegan = [](const Engine::Touch& /*touch*/) { return true; }};
}

}  // namespace ZanuApp::Common
