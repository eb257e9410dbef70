// The parents' page as a panel of captioned sliders: layout 5.

#include "core/util/Screen.h"
#include "pages/parents/ParentPageLayer.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Common {
namespace {

using Controls::div;
using Controls::imageBox;
using Controls::shareOf;
using Engine::Size;
using Engine::Sprite;

constexpr const char* kTapSound = "app/sfx/button_tap.mp3";
constexpr const char* kSliderOn = "app/buttons/sliderv2_on.png";
constexpr const char* kSliderOff = "app/buttons/sliderv2_off.png";

constexpr float kImageScale = 0.9F;
constexpr float kHeaderHeight = 65;
constexpr float kHeaderMargin = 5;
constexpr Engine::Vec2 kPanelOffset{0, -20};

// Each box takes these shares of the width and height of the box that holds it.
constexpr Size kContentShare{0.8F, 0.75F};
// The heights of the options and the links add up to 1 and fill the content box. A panel of 1000
// by 800 gives a content of 800 by 600, options of 800 by 390 and links of 640 by 210.
constexpr Size kOptionsShare{1, 0.65F};
constexpr Size kLinksShare{0.8F, 0.35F};
// Three rows take 0.99 of the height, so a fourth would not fit without a smaller share.
constexpr Size kRowShare{1, 0.33F};
// The cells of a row are as tall as the whole box of options, and stand out of the row alike, centred on it.
constexpr Size kCaptionShare{0.5F, 1};
// Caption and control take 0.8 of the width together; the remaining fifth is the gap between them.
constexpr Size kControlShare{0.3F, 1};

// Makes a scaled picture into a button with the page's tap sound. The sound is set on the box
// itself, before asButton takes it.
div* button(const char* image, std::function<void()> onClick) {
    div* const box = imageBox(image, kImageScale);
    box->setTapSfx(kTapSound);
    return Controls::asButton(box, std::move(onClick));
}

// Returns a plain node, so the result can go straight into addOption, which accepts any kind of
// control.
Engine::Node* withTapSound(Controls::ToggleButton* slider) {
    slider->setTapSfx(kTapSound);
    return slider;
}

// Adds one row, measured by the options box. The caption sits at the right of its cell and the
// control at the left of its own, so they face each other across the gap whatever the widths of
// their pictures. Rows appear in the order of the calls.
void addOption(div* options, const char* caption, Engine::Node* control) {
    const Size size = options->contentSize();
    div* const captionCell = div::create(shareOf(size, kCaptionShare));
    captionCell->addChildToRight(Sprite::create(caption));
    div* const controlCell = div::create(shareOf(size, kControlShare));
    controlCell->addChildToLeft(control);

    div* const row = div::create(shareOf(size, kRowShare));
    row->addChildToLeft(captionCell);
    row->addChildToRight(controlCell);
    options->addChildToTop(row);
}

}  // namespace

void ParentPageLayer::loadUIV5() {
    loadHeaderV5();
    loadMenuV5();
}

void ParentPageLayer::loadHeaderV5() {
    const Size size{Utilities::getVisibleSize().width, kHeaderHeight};
    // The margin comes off both sides: a header 65 high leaves 55 for its content. The outer box
    // below keeps the full size.
    div* const inner = div::create({size.width - 2 * kHeaderMargin, size.height - 2 * kHeaderMargin});
    inner->setItemMargin(kHeaderMargin, kHeaderMargin);
    inner->addChildToTop(imageBox("app/settings/settings_logo.png", kImageScale));
    inner->addChildToLeft(button("app/buttons/back.png", [this] { navigateCallback(); }));
    root_->addChildToTop(Controls::boxHolding(size, inner));
}

void ParentPageLayer::loadMenuV5() {
    div* const panel = imageBox("app/settings/panel.png");
    // All boxes on the panel derive from the size of its picture, so a new picture resizes them,
    // while the captions and buttons keep their own sizes.
    const Size size = shareOf(panel->contentSize(), kContentShare);
    div* const content = div::create(size);
    content->addChildToTop(createOptions(shareOf(size, kOptionsShare)));
    content->addChildToBottom(createLinks(shareOf(size, kLinksShare)));

    panel->addChildInCenter(content);
    root_->addChildInCenter(panel);
    // Lowers the panel by 20 from the centre, so it has to come after the centring.
    Controls::nudge(panel, kPanelOffset);
}

div* ParentPageLayer::createOptions(Size size) {
    div* const options = div::create(size);
    addOption(options, "app/buttons/text_sound_effect.png", withTapSound(createSoundSwitch(kSliderOn, kSliderOff)));
    addOption(options, "app/buttons/text_music.png", withTapSound(createMusicSwitch(kSliderOn, kSliderOff)));
    addOption(options, "app/buttons/text_change_language.png", Sprite::create("app/buttons/language_en.png"));
    // Goes to the bottom, apart from the rows, which are stacked from the top.
    options->addChildToBottom(Sprite::create("app/settings/devider.png"));
    return options;
}

// Only the share button goes to the side; the rate button stays centred in the box whether or not
// the other is there.
div* ParentPageLayer::createLinks(Size size) {
    div* const links = div::create(size);
    links->addChildInCenter(button("app/buttons/rateus.png", [this] { rateUs(); }));
    links->addChildToRight(button("app/buttons/share.png", [this] { shareOnSocialMedia(); }));
    return links;
}

}  // namespace ZanuApp::Common
