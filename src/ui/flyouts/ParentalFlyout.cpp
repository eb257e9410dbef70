/*
 * Builds a gate that shows an arithmetic question above a three by three grid of answers. The
 * question is drawn once, in the constructor, so the text in `setTitle` and the numbers in
 * `createMenu` come from the same values. `init` has to fix the panel's size in `loadUI` first,
 * because the rows take their width and height from it. A tap on the right number goes to
 * `onAccept`, which closes the gate and then reports; a tap on another goes to `Flyout::onReject`.
 */
#include "ui/flyouts/ParentalFlyout.h"

#include <cmath>

#include "core/resources/ResourceLoader.h"
#include "core/util/Colors.h"
#include "core/util/Numbers.h"
#include "engine/render/Sprite.h"
#include "ui/ColorCodes.h"
#include "ui/TapSounds.h"
#include "ui/VxLabel.h"
#include "ui/div.h"
#include "ui/flyouts/FlyoutMenu.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Label;
using Engine::MenuItem;
using Engine::Size;
using Engine::Sprite;
namespace Utilities = Common::Utilities;

constexpr const char* kBackgroundImage = "common/flyouts/parents/background.png";
constexpr const char* kButtonImage = "common/flyouts/parents/button.png";

constexpr int kLargestOperand = 9;
/// How far above the right answer a wrong one may lie.
constexpr int kLargestError = 9;

constexpr float kTitleShare = 0.15F;
constexpr float kQuestionShare = 0.25F;
constexpr float kFontSize = 18;
constexpr float kQuestionFontSize = 24;
constexpr float kTextMargin = 14;

constexpr int kGridSide = 3;
constexpr int kCellCount = kGridSide * kGridSide;
constexpr float kCellGap = 10;
/// The lower edge of the top row, which the other rows hang from.
constexpr float kTopRowY = 95;

ParentalQuestion drawQuestion() {
    const int a = Utilities::getRandomNumberWithinRange(1, kLargestOperand + 1);
    const int b = Utilities::getRandomNumberWithinRange(1, kLargestOperand + 1);
    return {a, b};
}

/// Without its image the gate still has to open, so a plain box of `fallbackSize` stands in.
Sprite* imageOrBox(const char* file, Size fallbackSize, Engine::Color3 fallbackColor) {
    Sprite* const image = Sprite::create(file);
    return image ? image : Sprite::create(fallbackSize, fallbackColor);
}

Sprite* buttonImage() {
    constexpr Size kFallbackSize{75, 32};
    return imageOrBox(kButtonImage, kFallbackSize, Engine::kWhite);
}

}  // namespace

ParentalFlyout* ParentalFlyout::create(SenderCallback accept, SenderCallback reject) {
    return Engine::makePooled<ParentalFlyout>(std::move(accept), std::move(reject));
}

ParentalFlyout::ParentalFlyout(SenderCallback accept, SenderCallback reject)
    : Flyout("Parental", "", "", std::move(accept), std::move(reject)), question_(drawQuestion()) {}

bool ParentalFlyout::init() {
    initPanel();
    loadUI();
    setTitle(Common::ResourceLoader::getInstance()->getLocString("flyout_parental_title"));
    createMenu();
    return true;
}

void ParentalFlyout::onAccept(Object* item) {
    // `hide` takes the flyout out of its parent and may drop the last other reference to it, while
    // `reportAccept` still needs the object.
    const Engine::Ptr<ParentalFlyout> held = this;
    TapSounds::playPush();
    hide();
    reportAccept(item);
}

void ParentalFlyout::loadUI() {
    constexpr Size kFallbackSize{370, 235};
    Sprite* const background = imageOrBox(kBackgroundImage, kFallbackSize, Utilities::parseHexColor(ColorCodes::BLUE));
    panel()->backgroundLayer()->setOpacity(0);
    panel()->setContentSize(background->contentSize());
    panel()->setBackground(background);
}

void ParentalFlyout::setTitle(const std::string& title) {
    Label* const label = VxLabel::createTextLabel(title, kFontSize);
    adoptTitle(title, label);
    addRow(label, kTitleShare);
    addRow(VxLabel::createBoldTextLabel(question_.inWords(), kQuestionFontSize), kQuestionShare);
}

// On the fallback background of 370 by 235, text may be 342 wide, the title row is 35.25 high and
// the question row 58.75.
void ParentalFlyout::addRow(Label* label, float shareOfHeight) {
    const Size whole = panel()->contentSize();
    shrinkToWidth(label, whole.width - 2 * kTextMargin);
    div* const row = div::create({whole.width, whole.height * shareOfHeight});
    row->addChildInCenter(label);
    panel()->addChildToTop(row);
}

void ParentalFlyout::createMenu() {
    const Size button = buttonImage()->contentSize();
    // Never the first cell, where a child's finger lands first.
    const int rightCell = Utilities::getRandomNumberWithinRange(1, kCellCount);
    // Eight errors from 1 to 9 make the wrong answers, all above the right one. The 0 goes in
    // `rightCell` places before the end, and the loop reads the list backwards, so cell
    // `rightCell` gets it: for 3, the 0 lands at index 5, and cell 3 reads index 8 - 3 = 5.
    std::vector<int> errors = Utilities::getNRandomNumbersV1(kCellCount - 1, 1, kLargestError + 1);
    errors.insert(errors.end() - rightCell, 0);

    std::vector<MenuItem*> items;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int error = errors[kCellCount - 1 - cell];
        // The two bound callables differ in type, so one is wrapped to give the conditional a
        // common type. `onAccept` is not virtual, and naming this class's version is what makes
        // the gate close before it reports.
        const SenderCallback action = error == 0 ? SenderCallback(std::bind_front(&ParentalFlyout::onAccept, this))
                                                 : std::bind_front(&Flyout::onReject, this);
        MenuItem* const item = createMenuButton(std::to_string(question_.getAnswer() + error), button, action);
        const int row = cell / kGridSide;
        const int column = cell % kGridSide;
        // Rows run downwards from y = 0: with buttons 32 high they sit at 0, -42 and -84, which is
        // why the whole menu is raised afterwards.
        item->setPosition({column * (button.width + kCellGap), -row * std::trunc(button.height + kCellGap)});
        items.push_back(item);
    }

    const float gaps = (kGridSide - 1) * kCellGap;
    Node* const menu = FlyoutMenu::create(items, {kGridSide * button.width + gaps, kGridSide * button.height + gaps});
    panel()->addChildToBottom(menu);
    menu->setPositionY(menu->position().y + kTopRowY);
}

MenuItem* ParentalFlyout::createMenuButton(const std::string& text, Size size, SenderCallback action) {
    const auto face = [&](Engine::Color3 tint) {
        Sprite* const image = buttonImage();
        image->setColor(tint);
        if (Label* label = VxLabel::createTextLabel(text, kFontSize)) {
            label->setColor(Engine::kBlack);
            label->setPosition(size.centre());
            image->addChild(label);
        }
        return image;
    };
    // Read before `action` is moved into the item, since a moved-from callback no longer tells
    // whether it was set.
    const bool enabled = action != nullptr;
    MenuItem* const item =
        MenuItem::create(face(Engine::kWhite), face(Utilities::parseHexColor(ColorCodes::CYAN)), std::move(action));
    item->setEnabled(enabled);
    item->setAnchorPoint(Engine::kAnchorBottomLeft);
    return item;
}

}  // namespace ZanuApp::Controls
