// The menus of ColorPicker, and what a pick from them does.

#include <cmath>
#include <optional>

#include "coloring/colors/ColorPicker.h"
#include "core/sound/AudioManager.h"
#include "core/util/Colors.h"
#include "core/util/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Color3;
using Engine::MenuItem;
using Engine::Node;
using Engine::Sprite;
using Schema::ColorBoard;
using Schema::ColorBoardSchema;
namespace DomUtils = Common::DomUtils;
namespace Utilities = Common::Utilities;

constexpr const char* kSwatchImage = "common/chrome/quiz/colorbg.png";
constexpr const char* kMarkImage = "common/chrome/app/star_sparkle.png";
// Puts the mark above the item's other children.
constexpr int kMarkZOrder = 5000;
constexpr float kMarkHeightShare = 0.75F;
constexpr Color3 kPressedTint{198, 198, 198};

bool isInMenuPalette(int index) {
    return index >= 0 && index < std::ssize(ColorPicker::kMenuPalette);
}

// A code wins over the index: code "" with index 3 gives the fourth palette colour, while a code
// with index -1 gives the code's own. With neither there is no colour, so the image stays
// untinted.
std::optional<Color3> colorOf(const std::string& code, int index) {
    if (code.empty() && !isInMenuPalette(index)) {
        return std::nullopt;
    }
    return Utilities::parseHexColor(code.empty() ? ColorPicker::kMenuPalette[index] : code);
}

// `index` must lie in the menu palette; nothing is checked here.
std::string soundIdOf(int index) {
    const std::string code = ColorPicker::kMenuPalette[index];
    // The audio tables spell this one differently from the name table.
    return code == ColorPicker::EMARALD ? "color_emerald" : ColorPicker::getColorName(code);
}

Sprite* tinted(const std::string& image, std::optional<Color3> tint) {
    Sprite* const sprite = Sprite::create(image);
    if (sprite && tint) {
        sprite->setColor(*tint);
    }
    return sprite;
}

// The tag carries the palette index to `colorMenuCallback`, so changing it would change the colour
// or the sound of a pick. The code is captured as a copy, since the board may be gone by the time
// of a tap.
MenuItem* itemFor(const ColorBoardSchema& record, Node* normal, Node* pressed) {
    MenuItem* const item = MenuItem::create(normal, pressed, [code = record.colorCode](MenuItem* sender) {
        ColorPicker::getInstance()->colorMenuCallback(sender, code);
    });
    item->setTag(record.colorIndex);
    item->setPosition({static_cast<float>(record.x), static_cast<float>(record.y)});
    item->setScale(static_cast<float>(record.scale));
    item->setRotation(static_cast<float>(record.rotation));
    return item;
}

MenuItem* swatchFor(const ColorBoardSchema& record) {
    // The pressed image is the plain one in grey, not a darker shade of the swatch's colour.
    return itemFor(record, tinted(record.imagePath, colorOf(record.colorCode, record.colorIndex)),
                   tinted(record.imagePath, kPressedTint));
}

MenuItem* pencilFor(const ColorBoardSchema& record) {
    Sprite* const base = Sprite::create(Utilities::format(record.imagePath, "1"));
    Sprite* const overlay =
        tinted(Utilities::format(record.imagePath, "2"), colorOf(record.colorCode, record.colorIndex));
    if (base && overlay) {
        // Makes the overlay's corner, rather than its middle, sit at its position in the base.
        overlay->setAnchorPoint(Engine::kAnchorBottomLeft);
        base->addChild(overlay);
    }
    // The base serves both states, so a pencil does not change its look while pressed.
    MenuItem* const item = itemFor(record, base, base);
    // Must follow `itemFor`, which sets the position that is recorded here.
    DomUtils::setData(item, "DefaultPositions", item->position());
    return item;
}

ColorPicker::MenuItems itemsFor(const ColorBoard& board, MenuItem* (*build)(const ColorBoardSchema&)) {
    ColorPicker::MenuItems items;
    for (const ColorBoardSchema& record : board) {
        DomUtils::setSelector(items.emplace_back(build(record)), "menuItem");
    }
    return items;
}

}  // namespace

void ColorPicker::createNode() {
    node_ = Node::create();
    MenuItems items;
    Engine::Size size;
    // These records have no code, so each swatch takes its colour from the palette by index.
    for (int index = 0; index < kPaletteSize; ++index) {
        MenuItem* const item = items.emplace_back(swatchFor({.colorIndex = index, .imagePath = kSwatchImage}));
        const Engine::Size swatch = item->contentSize();
        item->setPositionX(static_cast<float>(index) * swatch.width);
        // The width is cut to a whole number at every step, unlike the positions. With swatches
        // 50.5 wide, it grows 50, 100, 150, while the third swatch stands at 101. The height is
        // that of the last swatch.
        size = {std::trunc(size.width + swatch.width), std::trunc(swatch.height)};
    }
    addMenu(items)->setContentSize(size);
    node_->setContentSize(size);
}

Node* ColorPicker::getNode() {
    // Each call builds a new node and lets go of the one held before.
    createNode();
    return node_.get();
}

Node* ColorPicker::getColorBoard(const ColorBoard& board) {
    // The argument is evaluated first and replaces `node_`, so the menu lands in the new node,
    // which is the parent returned.
    return addMenu(getMenuItemsFromColorBoard(board))->parent();
}

Node* ColorPicker::getPencilColorBoard(const ColorBoard& board) {
    return addMenu(getMenuItemsFromPencilColorBoard(board))->parent();
}

Node* ColorPicker::getColorBoardWithCustomMenu(const ColorBoard& board, Engine::Vec2 /*unused*/) {
    // Sets the menu at the node's origin, where `getColorBoard` leaves it as created.
    addMenu(getMenuItemsFromColorBoard(board))->setPosition({});
    return node_.get();
}

ColorPicker::MenuItems ColorPicker::getMenuItemsFromColorBoard(const ColorBoard& board) {
    // Replaced here and not in `addMenu`, so a caller that takes only the items also changes
    // `node_`.
    node_ = Node::create();
    return itemsFor(board, swatchFor);
}

ColorPicker::MenuItems ColorPicker::getMenuItemsFromPencilColorBoard(const ColorBoard& board) {
    node_ = Node::create();
    return itemsFor(board, pencilFor);
}

Engine::Menu* ColorPicker::addMenu(const MenuItems& items) {
    Engine::Menu* const menu = Engine::Menu::create({items.begin(), items.end()});
    node_->addChild(menu);
    return menu;
}

void ColorPicker::colorMenuCallback(Node* sender, const std::string& code) {
    const std::optional<Color3> picked = colorOf(code, sender->tag());
    // Without a colour, the earlier one stays in force, though the mark still moves and the event
    // is still sent.
    if (picked) {
        color_ = Engine::withAlpha(*picked);
    }
    // The name comes from the index even when a code sets the colour; an item with index -1 is
    // silent.
    if (isInMenuPalette(sender->tag())) {
        Common::AudioManager::getInstance()->playAudioFromId(soundIdOf(sender->tag()));
    }
    // A white swatch gets a black mark, as a white one would not show on it. An empty `picked`
    // does not equal white, so the mark is then white.
    moveMarkTo(*sender, picked == Engine::kWhite);
    // Sent last, so that listeners find the new colour and the moved mark.
    Engine::EventDispatcher::get().dispatchCustomEvent(kColorChangedEvent);
}

void ColorPicker::moveMarkTo(Node& item, bool dark) {
    // An item without a parent is searched alone. Marks are children of the siblings, so removing
    // one does not alter the list being walked.
    for (Node* sibling : item.parent() ? item.parent()->children() : std::vector{Engine::Ptr(&item)}) {
        if (Node* const mark = sibling->childByTag(kMarkTag)) {
            mark->removeFromParent();
            // Picking the marked item again makes it its own predecessor; when no mark is found,
            // the earlier value stays.
            previouslyActiveItem_ = sibling;
        }
    }
    if (Sprite* const mark = tinted(kMarkImage, dark ? Engine::kBlack : Engine::kWhite)) {
        // Centred across and three quarters up: on an item of 80 by 80, at (40, 60).
        mark->setPosition({item.contentSize().width / 2, item.contentSize().height * kMarkHeightShare});
        item.addChild(mark, kMarkZOrder, kMarkTag);
    }
}

}  // namespace ZanuApp::Controls
