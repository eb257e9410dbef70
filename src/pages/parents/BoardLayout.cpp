// The parents' page as a board beside a picture: the default layout.

#include "core/util/Screen.h"
#include "pages/parents/ParentPageLayer.h"
#include "ui/buttons/TouchableSprite.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Common {
namespace {

using Controls::boxHolding;
using Controls::div;
using Controls::TouchableSprite;
using Engine::Size;
using Engine::Sprite;

constexpr float kHeaderHeight = 46;
constexpr float kHeaderPadding = 8;
// The picture's column gets this share and the board's the rest: 300 and 700 of a width of 1000.
constexpr float kDecorWidthShare = 0.3F;
constexpr Size kCell{60, 60};
/// From the board's centre to that of its face.
constexpr Engine::Vec2 kMenuOffset{5, 18};

// Builds a path from a bare name: "board" gives "common/flyouts/parents/board.png".
std::string image(const char* name) {
    return std::string("common/flyouts/parents/") + name + ".png";
}

}  // namespace

// Fills root_, which loadLayout must have set. The header goes to the top and the two columns to
// the sides. The columns are as tall as the whole visible area; the header's height is not taken
// off.
void ParentPageLayer::loadUI() {
    const Size visible = Utilities::getVisibleSize();

    auto* const home = TouchableSprite::create([this](Object*, Engine::TouchEventType) { navigateToHome(); }, true,
                                               Controls::SpriteTouchEffect::Button);
    home->setHasTouchAudioEffect(true);
    home->setTexture("common/buttons/home.png");
    div* const header = div::create({visible.width, kHeaderHeight});
    header->setPadding(0, kHeaderPadding, 0, kHeaderPadding);
    header->addChildToRight(home);
    root_->addChildToTop(header);

    div* const left = div::create({visible.width * kDecorWidthShare, visible.height});
    left->addChildToLeft(Sprite::create(image("left_decor")));
    root_->addChildToLeft(left);

    div* const right =
        boxHolding({visible.width * (1 - kDecorWidthShare), visible.height}, Sprite::create(image("board")));
    div* const menu = createMenu();
    right->addChildInCenter(menu);
    // The offset is relative to the centre, so the menu has to be centred first.
    Controls::nudge(menu, kMenuOffset);
    root_->addChildToRight(right);
}

// Uses the same grid as layouts 2 to 4, but with a fixed cell instead of one measured from a
// picture: cells of 60 make a menu of 120 by 120.
div* ParentPageLayer::createMenu() {
    return createGrid(kCell, createSoundSwitch(image("sound_on"), image("sound_off")),
                      createMusicSwitch(image("music_on"), image("music_off")), image("rate_us"));
}

}  // namespace ZanuApp::Common
