/*
 * Builds the panel of pens and tools and moves the highlight when a choice changes. A tap reaches
 * a setter, which has `changeOf` look up the old and new buttons by selector, restyles both,
 * stores the new selector and then raises an event. Because buttons are looked up in the node
 * tree, a menu has to be attached before anything in it can be chosen. The stored selectors begin
 * as "none" values, which let the first choice go through the same path as later ones.
 */
#include "coloring/toolbox/ColoringToolBox.h"

#include <algorithm>
#include <array>

#include "coloring/toolbox/TintWellEvents.h"
#include "core/AppManager.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/sound/AudioManager.h"
#include "core/util/Colors.h"
#include "core/util/FileUtils.h"
#include "core/util/Lists.h"
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/ScrollView.h"
#include "ui/buttons/TouchableSprite.h"
#include "ui/dom/DomUtils.h"
#include "ui/layout/Boxes.h"
#include "ui/sprites/Pictures.h"

namespace ZanuApp::Common {
namespace {

using Controls::addInCentre;
using Controls::imageBox;
using Controls::nudge;
using Controls::shareOf;
using Engine::Node;
using Engine::Size;
using Engine::Sprite;
using Box = Controls::div;

constexpr const char* kBackgroundImage = "app/ui/toolbox_part_2.png";
constexpr const char* kColorPanelImage = "app/ui/toolbox_part_3.png";
constexpr const char* kToolPanelImage = "app/ui/toolbox_part_1.png";
constexpr const char* kPenImage = "app/ui/color_selection_pen.png";
constexpr const char* kPenBackImage = "app/ui/color_selection_pen_back.png";

// The pen chosen when the panel opens. If the list has no pen with this hex, nothing is chosen and
// `getActiveColor` answers `kColorWithoutPen`.
constexpr const char* kFirstPen = "ff0001";
/// Pens past this many are left out, so that no list can hold up the page. The list that ships has fifteen.
constexpr std::size_t kMostPens = 64;
constexpr const char* kColorWithoutPen = "6dc066";

// Sizes, as shares of an image's or a panel's
constexpr Size kColorPanelShare{1.3F, 0.97F};
constexpr Size kMenuShare{0.7F, 1};
constexpr Size kTabColumnShare{0.82F, 0.97F};

constexpr float kPenGap = 1;
constexpr float kToolGap = 0.5F;
constexpr float kBrushSizeGap = 5;

constexpr Engine::Vec2 kPenShift{15, 0};
constexpr Engine::Vec2 kToolColumnShift{5.5F, 0};
constexpr Engine::Vec2 kTabColumnShift{8, 0};
constexpr Engine::Vec2 kTabMenuShift{-2, 0};
constexpr Engine::Vec2 kChosenShift{-6, 0};

constexpr int kSmallestBrush = 10;
constexpr int kLargestBrush = 85;
constexpr int kBrushStep = 5;
constexpr Engine::Color3 kChosenBrushTint{0, 255, 0};

struct Tool {
    const char* selector;
    /// What a tool that acts at once raises; null for one that stays chosen.
    const char* actionEvent = nullptr;
};

/// From the bottom up.
constexpr std::array kTools{
    Tool{ColoringToolBox::brushToolSelector},
    Tool{ColoringToolBox::bucketToolSelector},
    Tool{ColoringToolBox::eraserToolSelector},
    Tool{ColoringToolBox::saveToolSelector, TintWellEvents::TintWellEvent_RaiseSaveImageEvent},
    Tool{ColoringToolBox::deleteToolSelector, TintWellEvents::TintWellEvent_RaiseClearImageEvent},
    Tool{ColoringToolBox::redoToolSelector, TintWellEvents::TintWellEvent_RaiseRedoEvent},
    Tool{ColoringToolBox::undoToolSelector, TintWellEvents::TintWellEvent_RaiseUndoEvent},
};

void raise(const char* event) {
    Engine::EventDispatcher::get().dispatchCustomEvent(event);
}

std::string buttonImageOf(const std::string& selector, bool chosen = false) {
    return "app/buttons/" + selector + (chosen ? "_selected.png" : "_normal.png");
}

// How each kind of button shows that it has been chosen, or no longer is

void stickOut(Node& button, bool chosen) {
    // The shift is relative to where the button stands, so each move out must be matched by one
    // move back, or the button would drift.
    nudge(&button, chosen ? kChosenShift : -kChosenShift);
}

void swapImage(Node& button, bool chosen) {
    button.removeAllChildren();
    // The image path is built from the button's selector, so a selector must also be the name of
    // its image files.
    addInCentre(&button, Sprite::create(buttonImageOf(DomUtils::getSelector(&button), chosen)));
}

void tintImage(Node& button, bool chosen) {
    if (!button.children().empty()) {
        // White restores the picture's own colours, since a tint multiplies them.
        button.children().front()->setColor(chosen ? kChosenBrushTint : Engine::kWhite);
    }
}

}  // namespace

/// The buttons of a choice that moves. It is false when nothing is to change.
struct ColoringToolBox::Change {
    Node* from = nullptr;  ///< null for the first choice
    Node* to = nullptr;

    explicit operator bool() const { return to != nullptr; }

    void show(void (*mark)(Node& button, bool chosen)) const {
        // The old button is restored before the new one is marked. The two differ, because
        // `changeOf` refuses a selector that is already active.
        if (from) {
            mark(*from, false);
        }
        mark(*to, true);
    }
};

bool ColoringToolBox::init() {
    loadUi();
    return true;
}

std::string ColoringToolBox::getActiveColor() const {
    return activeColor_ == noColorSelector ? kColorWithoutPen : activeColor_;
}

std::string ColoringToolBox::getActiveTool() const {
    // The fallback is not stored. That is why `loadUi` can pass this answer to `setToolSelected`
    // and still get a real change, from no tool to the bucket.
    return activeTool_ == noToolSelector ? bucketToolSelector : activeTool_;
}

std::string ColoringToolBox::brushImageOf(const std::string& size) {
    return "common/ui/brush_sizes/" + size + ".png";
}

ColoringToolBox::Change ColoringToolBox::changeOf(const std::string& active, const char* none,
                                                  const std::string& wanted) const {
    Node* const from = active == none ? nullptr : DomUtils::querySelector(this, active);
    // Besides a repeated or empty choice, this refuses a change when the active button cannot be
    // found, as its highlight could not be withdrawn. A wanted selector without a button leaves
    // `to` null, which also counts as no change.
    if (wanted == active || wanted.empty() || (active != none && !from)) {
        return {};
    }
    return {from, DomUtils::querySelector(this, wanted)};
}

void ColoringToolBox::setColorSelected(const std::string& colorHex, const std::string& colorName) {
    // The name becomes part of a file path, so only a plain id is played. This comes before the
    // check for a change, so tapping the chosen pen again repeats its name.
    if (colorName != noColorSelector && FileUtils::isPlainId(colorName)) {
        AudioManager::getInstance()->playAudioFromFile("app/colors/" + colorName + ".mp3");
    }
    if (const Change change = changeOf(activeColor_, noColorSelector, colorHex)) {
        change.show(stickOut);
        // Stored before the event is raised, so that a listener asking for the active colour gets
        // the new one. The tool and brush size setters keep the same order.
        activeColor_ = colorHex;
        raise(TintWellEvents::TintWellEvent_RaiseColorChangeEvent);
    }
}

void ColoringToolBox::setToolSelected(const std::string& tool) {
    const auto* const known = std::ranges::find(kTools, tool, &Tool::selector);
    const Change change = changeOf(activeTool_, noToolSelector, tool);
    if (known == kTools.end() || !change) {
        return;
    }
    // Returns before `activeTool_` is touched. An action therefore never becomes the active tool,
    // and tapping undo twice raises its event twice, while tapping the brush twice changes the
    // tool once.
    if (known->actionEvent) {
        raise(known->actionEvent);
        return;
    }
    change.show(swapImage);
    activeTool_ = tool;
    raise(TintWellEvents::TintWellEvent_RaiseToolChangeEvent);
}

void ColoringToolBox::setBrushSizeSelected(const std::string& size) {
    if (const Change change = changeOf(activeBrushSize_, noBrushSizeSelector, size)) {
        change.show(tintImage);
        activeBrushSize_ = size;
        raise(TintWellEvents::TintWellEvent_RaiseBrushSizeChangeEvent);
    }
}

void ColoringToolBox::toggelTab(const std::string& tab) {
    const Change change = changeOf(activeTab_, noTabSelector, tab);
    if (!change) {
        return;
    }
    change.show(swapImage);
    change.show(stickOut);
    // Needs the old `activeTab_`, so it has to come before the assignment below. `tabMenus_` still
    // holds the menu that is taken out, ready for the next time its tab opens.
    colorPanel_->removeChild(menuOf(activeTab_), false);
    colorPanel_->reset();
    activeTab_ = tab;

    div* const menu = menuOf(tab);
    // The first tab to be opened ends here too, without the default tool or brush size that later
    // switches choose.
    if (!change.from || tab == colorTabSelector) {
        colorPanel_->addChildToLeft(menu);
        return;
    }
    if (menu) {
        colorPanel_->addChildInCenter(menu);
        nudge(menu, kTabMenuShift);
    }
    // Defaults are chosen after the menu is in place, because the setters look for their buttons
    // in the tree. For a tool that is already active the call changes nothing.
    if (tab == toolTabSelector) {
        setToolSelected(getActiveTool());
    } else if (tab == brushSizeTabSelector && activeBrushSize_ == noBrushSizeSelector) {
        setBrushSizeSelected(kFirstBrushSize);
    }
}

Box* ColoringToolBox::menuOf(const std::string& tab) const {
    const auto found = tabMenus_.find(tab);
    // A tab without an entry gives null, and looking it up adds none to the map.
    return found == tabMenus_.end() ? nullptr : found->second.get();
}

void ColoringToolBox::loadUi() {
    div* const background = imageBox(kBackgroundImage);
    setContentSize(background->contentSize());
    colorPanel_ = Controls::boxHolding(shareOf(Utilities::getSpriteDimensions(kColorPanelImage), kColorPanelShare),
                                       Sprite::create(kColorPanelImage));
    toolPanel_ = imageBox(kToolPanelImage);
    background->addChildToLeft(colorPanel_);
    background->addChildToRight(toolPanel_);
    addChildInCenter(background);

    // The order matters from here on. The menus take their sizes from the panels created above,
    // the pens come from this list, and the two selections at the end need the finished buttons.
    // Both selections raise their change events while the panel is still being built.
    colorList_ = getColorScrollViewColorList();
    loadColorScrollMenu();
    loadToolMenu();
    // Passing `noColorSelector` as the name keeps the panel from speaking when it opens.
    setColorSelected(kFirstPen, noColorSelector);
    setToolSelected(getActiveTool());
}

ColoringToolBox::ColorList ColoringToolBox::getColorScrollViewColorList() {
    const std::string path = "json/" + Services::AppManager::appName() + "/pages/ColorScrollViewColorList.json";
    const auto list = Services::DataController::getInstance()->Request({.localPath = path}, parseColorListJson);
    // Without a list the panel is still built, just with no pens.
    if (!list) {
        return {};
    }
    const auto pens = Utilities::firstOf(*list, kMostPens, path, "colours");
    return {pens.begin(), pens.end()};
}

std::shared_ptr<ColoringToolBox::ColorList> ColoringToolBox::parseColorListJson(
    const Services::CSJsonDictionary& json) {
    auto list = std::make_shared<ColorList>();
    for (const Services::CSJsonDictionary& pen : json.getArrayItems("colors")) {
        // The hex text is kept beside the parsed colour because it serves as the pen's selector,
        // while the colour tints the picture.
        const std::string hex = pen.getItemStringValue("colorHex");
        list->push_back({hex, Utilities::parseHexColor(hex), pen.getItemStringValue("colorName")});
    }
    return list;
}

Box* ColoringToolBox::getColorMenu() {
    const Size row = Utilities::getSpriteDimensions(kPenImage);
    // There is one gap fewer than there are pens: three pens 40 high need 3 * 41 - 1 = 122. An
    // empty list would give -1, which the line below raises to zero.
    const float height = static_cast<float>(colorList_.size()) * (row.height + kPenGap) - kPenGap;
    div* const column = div::create({row.width, std::max(height, 0.0F)});
    column->setItemMargin(0, kPenGap);
    for (const scrollViewColorItemSchema& entry : colorList_) {
        Node* const pen = createPen(entry);
        column->addChildToBottom(pen);
        nudge(pen, kPenShift);
    }
    return column;
}

Node* ColoringToolBox::createPen(const scrollViewColorItemSchema& pen) {
    // The pen is captured by value, so the callback does not depend on the list entry it was made
    // from.
    const auto choose = [this, pen](Object*, Engine::TouchEventType) { setColorSelected(pen.colorHex, pen.colorName); };
    Node* const button = Controls::TouchableSprite::create(choose, false, Controls::SpriteTouchEffect::Button);
    button->setContentSize(Utilities::getSpriteDimensions(kPenBackImage));
    // The back is added first so that the tinted pen lies over it. A picture that cannot be
    // created is skipped.
    for (const auto& [image, tint] : {std::pair{kPenBackImage, Engine::kWhite}, std::pair{kPenImage, pen.color}}) {
        if (Sprite* const part = Sprite::create(image)) {
            part->setColor(tint);
            addInCentre(button, part);
        }
    }
    DomUtils::setSelector(button, pen.colorHex);
    return button;
}

void ColoringToolBox::loadColorScrollMenu() {
    div* const column = getColorMenu();
    column->setAnchorPoint(Engine::kAnchorBottomLeft);
    auto* const view = Engine::ScrollView::create(colorPanel_->contentSize(), Engine::ScrollDirection::Vertical);
    // The window has the panel's size and the container the column's, so a list taller than the
    // panel can be scrolled.
    view->setContainerSize(column->contentSize());
    view->setBounceEnabled(true);
    view->container()->addChild(column);

    div* const holder = div::create(colorPanel_->contentSize());
    holder->addChildToLeft(view);
    colorPanel_->addChildToLeft(holder);
}

void ColoringToolBox::loadToolMenu() {
    div* const column = createMenuColumn(kToolGap);
    // Buttons start with their normal image. The highlight comes later, from `setToolSelected`.
    for (const Tool& tool : kTools) {
        column->addChildToBottom(
            createButton(tool.selector, buttonImageOf(tool.selector), &ColoringToolBox::setToolSelected));
    }
    toolPanel_->addChildInCenter(column);
    nudge(column, kToolColumnShift);
}

void ColoringToolBox::loadBrushSizeMenu() {
    div* const column = createMenuColumn(kBrushSizeGap);
    // Gives 16 buttons, from "brush_size_10" to "brush_size_85" in steps of 5. `kFirstBrushSize`
    // must stay one of these, or opening the tab would choose nothing.
    for (int size = kSmallestBrush; size <= kLargestBrush; size += kBrushStep) {
        const std::string selector = "brush_size_" + std::to_string(size);
        column->addChildToBottom(
            createButton(selector, brushImageOf(selector), &ColoringToolBox::setBrushSizeSelected));
    }
    // The column is only stored here. `toggelTab` puts it into the panel when its tab is opened.
    tabMenus_.emplace(brushSizeTabSelector, column);
}

void ColoringToolBox::loadTabs() {
    div* const column = div::create(shareOf(toolPanel_->contentSize(), kTabColumnShare));
    toolPanel_->addChildToRight(column);
    nudge(column, kTabColumnShift);
    // Each tab's selector also names its button images and is the key under which `menuOf` looks
    // for a menu.
    for (const char* tab : {colorTabSelector, toolTabSelector, brushSizeTabSelector}) {
        column->addChildToBottom(createButton(tab, buttonImageOf(tab), &ColoringToolBox::toggelTab));
    }
    loadColorScrollMenu();
    loadToolMenu();
    loadBrushSizeMenu();
}

Box* ColoringToolBox::createMenuColumn(float gap) const {
    // The width and height come from the colour panel, even for the column that goes into the tool
    // panel.
    div* const column = div::create(shareOf(colorPanel_->contentSize(), kMenuShare));
    column->setItemMargin(0, gap);
    return column;
}

Box* ColoringToolBox::createButton(const std::string& selector, const std::string& image, Choose choose) {
    div* const button = div::create(Utilities::getSpriteDimensions(image));
    // This picture is the child that `swapImage` replaces and `tintImage` colours.
    button->addChildToRight(Sprite::create(image));
    DomUtils::setSelector(button, selector);
    // The selector is copied into the callback, since the caller's string may be a temporary, as
    // it is for the tools and tabs.
    return Controls::asButton(button, [this, choose, selector] { (this->*choose)(selector); });
}

}  // namespace ZanuApp::Common
