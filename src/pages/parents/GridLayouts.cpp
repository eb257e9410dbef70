// The parents' page as a grid of round buttons under a header: layouts 2, 3 and 4.

#include "core/AppManager.h"
#include "core/configuration/RegisteredApps.h"
#include "pages/parents/ParentPageLayer.h"
#include "ui/layout/Boxes.h"
#include "ui/layout/PageStrips.h"
#include "ui/sprites/Pictures.h"

namespace ZanuApp::Common {
namespace {

using Controls::addPageFooter;
using Controls::addPageHeader;
using Controls::boxHolding;
using Controls::div;
using Controls::FooterStyle;
using Controls::HeaderStyle;
using Controls::StripWidth;

// Members that a style does not name keep the defaults of HeaderStyle.
constexpr HeaderStyle kHeaderV2{.width = StripWidth::Screen};
// Designated initialisers must stand in the order in which the struct declares its members, so a
// new one cannot go just anywhere.
constexpr HeaderStyle kHeaderV3{.mountBottom = "app/ui/button_container_left_bottom.png",
                                .mountTop = "app/ui/button_container_left_top.png",
                                .width = StripWidth::Screen,
                                .lift = 3};
constexpr HeaderStyle kHeaderV4{.button = "app/buttons/button_back.png",
                                .mountBottom = "app/ui/button_container_right_bottom.png",
                                .mountTop = "app/ui/button_container_right_top.png"};

constexpr FooterStyle kFooter{.width = StripWidth::Screen};
// Differs from the common footer only in the offset of its tools.
constexpr FooterStyle kGlyphWendFooter{.width = StripWidth::Screen, .toolsOffset = {0, 20}};

}  // namespace

// The three parts are added to root_ in turn, so loadLayout must have created it before this runs.
void ParentPageLayer::loadUIV2() {
    loadHeaderV2();
    loadFooterV2();
    loadMenuV2();
}

void ParentPageLayer::loadHeaderV2() {
    addPageHeader(root_, kHeaderV2, [this] { navigateCallback(); });
}

void ParentPageLayer::loadFooterV2() {
    // Layout 2 serves two apps, SnuggleBeast and GlyphWend, and this is where they part.
    addPageFooter(root_, Services::AppManager::appName() == RegisteredApps::GlyphWend ? kGlyphWendFooter : kFooter);
}

void ParentPageLayer::loadMenuV2() {
    // The folder is joined to the file name as it is, so it must end in a slash.
    loadGridMenu("app/ui/");
}

void ParentPageLayer::loadUIV3() {
    loadHeaderV3();
    loadFooterV3();
    loadMenuV3();
}

void ParentPageLayer::loadHeaderV3() {
    addPageHeader(root_, kHeaderV3, [this] { navigateCallback(); });
}

void ParentPageLayer::loadFooterV3() {
    // Takes the common footer without asking for the app.
    addPageFooter(root_, kFooter);
}

// This layout has a header and a menu but no footer.
void ParentPageLayer::loadUIV4() {
    loadHeaderV4();
    loadMenuV4();
}

void ParentPageLayer::loadHeaderV4() {
    addPageHeader(root_, kHeaderV4, [this] { navigateCallback(); });
}

void ParentPageLayer::loadMenuV4() {
    loadGridMenu("app/buttons/");
}

void ParentPageLayer::loadGridMenu(const std::string& imageFolder) {
    // For layout 2, "rate" becomes "app/ui/button_rate.png". Every folder used here must hold the
    // same five names.
    const auto image = [&](const char* name) { return imageFolder + "button_" + name + ".png"; };
    // The rate picture alone sets the cell size; the switch pictures are not measured, so they
    // should match it.
    root_->addChildInCenter(createGrid(Utilities::getSpriteDimensions(image("rate")),
                                       createSoundSwitch(image("vol_on"), image("vol_off")),
                                       createMusicSwitch(image("music_on"), image("music_off")), image("rate")));
}

// Builds two strips, each two cells wide, and stacks them: the switches, then the links. Cells of
// 60 by 60 give strips of 120 by 60 and a grid of 120 by 120. The caller places the grid; nothing
// is added to root_ here.
div* ParentPageLayer::createGrid(Engine::Size cell, Node* soundSwitch, Node* musicSwitch,
                                 const std::string& rateImage) {
    div* const switches = div::create({2 * cell.width, cell.height});
    switches->addChildToLeft(boxHolding(cell, soundSwitch));
    switches->addChildToRight(boxHolding(cell, musicSwitch));

    div* const links = div::create(switches->contentSize());
    // The button is made from the cell's box, not from the bare picture. The other half of this
    // strip stays empty.
    links->addChildToLeft(
        Controls::asButton(boxHolding(cell, Engine::Sprite::create(rateImage)), [this] { rateUs(); }));

    div* const grid = div::create(cell * 2);
    grid->addChildToTop(switches);
    // Both strips go to the top, so the order of these two calls sets the order of the rows.
    grid->addChildToTop(links);
    return grid;
}

}  // namespace ZanuApp::Common
