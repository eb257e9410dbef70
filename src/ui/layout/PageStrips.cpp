/*
 * Builds a page's header and footer out of a strip image and the pictures laid on it. Both get
 * their box from `stripBox`, add it to the page or its parent, and then fill it. In the header, z
 * orders settle what covers what: the lower mount at 1, the strip at 100, the logo and the upper
 * mount at 101.
 */
#include "ui/layout/PageStrips.h"

#include "core/util/Screen.h"
#include "engine/render/Sprite.h"
#include "ui/ZOrder.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Sprite;

constexpr int kUnderStrip = 1;
constexpr int kStrip = 100;
constexpr int kOverStrip = 101;

/// Null when the image cannot be loaded.
Sprite* spriteAtZ(const char* image, int zOrder) {
    Sprite* const sprite = Sprite::create(image);
    if (sprite) {
        sprite->setLocalZOrder(zOrder);
    }
    return sprite;
}

div* stripBox(const char* image, StripWidth width) {
    Sprite* const strip = spriteAtZ(image, kStrip);
    Engine::Size size = strip ? strip->contentSize() : Engine::Size{};
    // A missing image leaves the height at 0, and the width is then the screen's whatever `width`
    // asks for.
    if (!strip || width == StripWidth::Screen) {
        size.width = Utilities::getVisibleSize().width;
    }
    return boxHolding(size, strip);
}

}  // namespace

div* addPageHeader(div* page, const HeaderStyle& style, std::function<void()> onClick) {
    div* const header = stripBox("app/ui/strip_top.png", style.width);
    page->addChildToTop(header);

    Sprite* const logo = spriteAtZ("app/ui/logo.png", kOverStrip);
    header->addChildToLeft(spriteAtZ(style.mountBottom, kUnderStrip));
    header->addChildToLeft(logo);
    nudge(logo, {0, style.lift});

    div* const button = asButton(imageBox(style.button), std::move(onClick));
    div* const mount = imageBox(style.mountTop);
    mount->addChildInCenter(button);
    nudge(button, {0, style.lift});
    mount->setLocalZOrder(kOverStrip);
    // Starts the row at the left edge again, so that the upper mount lands on the lower one and
    // not after the logo.
    header->reset();
    header->addChildToLeft(mount);
    return header;
}

div* addPageFooter(div* page, const FooterStyle& style) {
    div* const footer = stripBox("app/ui/strip_bottom.png", style.width);
    if (style.floats) {
        // The empty room keeps the footer's place in the page. It has to be added before its
        // position is read, and `page` must already have a parent to take the footer.
        div* const room = div::create(footer->contentSize());
        page->addChildToBottom(room);
        footer->setPosition(room->position());
        page->parent()->addChild(footer, Common::kTopZOrder);
    } else {
        page->addChildToBottom(footer);
    }

    Sprite* const tools = spriteAtZ("app/ui/tools_paint.png", Common::kTopZOrder);
    footer->addChildToRight(tools);
    nudge(tools, style.toolsOffset);
    return footer;
}

}  // namespace ZanuApp::Controls
