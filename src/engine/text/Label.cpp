/*
 * Draws text through two caches: a layout in points and a texture in pixels. New text redoes the
 * layout, which also sets the content size and makes the texture stale; a new colour or outline
 * only makes the texture stale. `draw` takes a scale from the transform and rasterises when the
 * texture no longer suits it, so several changes between two draws share one rasterising.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextRaster.h"

namespace Engine {
namespace {

constexpr float kLongestTextPixels = 4096;
constexpr float kSmallestScale = 0.01F;
constexpr float kBlurringGrowth = 1.25F;

// The tolerance is a share of `first`, so a stale texture's 0 matches no positive scale.
bool isSameScale(float first, float second) {
    constexpr float kRounding = 1e-5F;
    return std::abs(first - second) <= first * kRounding;
}

}  // namespace

Label* Label::createWithFontFile(const std::string& text, const std::string& file, float fontSize, Size dimensions,
                                 HorizontalAlignment horizontal, VerticalAlignment vertical) {
    Font* font = Font::fromFile(file);
    return font ? makePooled<Label>(text, *font, fontSize, dimensions, horizontal, vertical) : nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& family, float fontSize, Size dimensions,
                                   HorizontalAlignment horizontal, VerticalAlignment vertical) {
    Font* font = Font::fromSystem(family);
    return font ? makePooled<Label>(text, *font, fontSize, dimensions, horizontal, vertical) : nullptr;
}

Label::Label(std::string text, Font& font, float fontSize, Size dimensions, HorizontalAlignment horizontal,
             VerticalAlignment vertical)
    : text_(std::move(text)),
      font_(&font),
      fontSize_(fontSize),
      dimensions_(dimensions),
      horizontal_(horizontal),
      vertical_(vertical) {
    setAnchorPoint(kAnchorCentre);
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layOut();
    }
}

void Label::setTextColor(Color4 color) {
    textColor_ = color;
    // The next draw that shows the label rasterises again; colour moves no glyph, so the layout
    // stays.
    textureScale_ = 0;
}

void Label::setOutline(Color4 color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    textureScale_ = 0;
}

Size Label::textSize() const {
    return layout_->textSize;
}

bool Label::hasMissingGlyphs() const {
    return std::ranges::any_of(layout_->lines, [](const TextLine& line) {
        return std::ranges::any_of(line.glyphs, [](const Glyph& glyph) { return glyph.index == 0; });
    });
}

void Label::draw(Renderer& renderer, const Affine& transform) {
    // The longer of the two transformed axes decides, so a label scaled by 3 and 1 gets pixels for
    // 3.
    const float wanted = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    // Text 2000 points wide at a wanted scale of 3 is held to 4096 / 2000 = 2.048, and the texture
    // is stretched for the rest. The 1 keeps empty text from dividing by zero.
    const float scale = std::min(wanted, kLongestTextPixels / std::max({textSize().width, textSize().height, 1.0F}));
    // Glyphs and outlines may reach past the layout's box, but never by a whole font size.
    const float reach = fontSize_ + outlineWidth_;
    const Size box = contentSize();
    // Off the screen a label takes no pixels, so that a long row of them costs only what shows.
    if (scale < kSmallestScale ||
        !renderer.isSeen(transform, {{-reach, -reach}, {box.width + 2 * reach, box.height + 2 * reach}})) {
        return;
    }
    // While its scale changes the label stretches the pixels that it has; at rest it gets exact ones.
    const bool atRest = isSameScale(scale, std::exchange(drawnScale_, scale));
    // With a texture made at 1, a growing label keeps it at 1.2 and gets a new one at 1.3; if two
    // draws in a row have 1.2, the second makes it exact. A shrinking label waits for rest.
    if (scale > textureScale_ * kBlurringGrowth || (atRest && !isSameScale(scale, textureScale_))) {
        rasterise(scale);
    }
    if (texture_) {
        renderer.drawQuad({texture_}, transform, textureBox_, displayedColor());
    }
}

void Label::layOut() {
    layout_ =
        std::make_unique<TextLayout>(text_, *font_, std::max(fontSize_, 0.0F), dimensions_, horizontal_, vertical_);
    textureScale_ = 0;
    Node::setContentSize(layout_->boxSize);
}

void Label::rasterise(float scale) {
    TextRaster raster(*layout_, {textColor_, outlineColor_, outlineWidth_}, scale);
    texture_ = Texture::create(std::move(raster.image));
    textureBox_ = raster.box;
    // Set even if no texture came back, so that the same scale is not tried again on every draw.
    textureScale_ = scale;
}

}  // namespace Engine
