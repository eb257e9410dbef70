#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

namespace Engine {

class Font;
class Texture;
struct TextLayout;

/// UTF-8 text in any script, white at first and anchored at its centre. Glyphs that its font lacks come from the
/// system's fonts. Its content size is that of its text, but for the dimensions that are not 0; a width wraps the
/// text, and text too tall for the height overflows.
class Label : public Node {
public:
    /// Null when the font file cannot be loaded. The font size is in points.
    static Label* createWithFontFile(const std::string& text, const std::string& file, float fontSize,
                                     Size dimensions = {}, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                                     VerticalAlignment vertical = VerticalAlignment::Top);
    /// A family that neither the assets nor the system have gives the nearest that the system has.
    static Label* createWithSystemFont(const std::string& text, const std::string& family, float fontSize,
                                       Size dimensions = {}, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                                       VerticalAlignment vertical = VerticalAlignment::Top);
    Label(std::string text, Font& font, float fontSize, Size dimensions, HorizontalAlignment horizontal,
          VerticalAlignment vertical);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }

    /// The node's colour and opacity tint both the text and its outline.
    void setTextColor(Color4 color);
    /// The width is in points, and adds nothing to the content size.
    void setOutline(Color4 color, float width);

    /// The room that the text takes, whatever the dimensions.
    Size textSize() const;
    /// Whether a character is in no font of the system, and shows as a box.
    bool hasMissingGlyphs() const;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void layOut();
    void rasterise(float scale);

    std::string text_;
    Font* font_;
    float fontSize_;
    Size dimensions_;
    HorizontalAlignment horizontal_;
    VerticalAlignment vertical_;
    Color4 textColor_ = withAlpha(kWhite);
    Color4 outlineColor_;
    float outlineWidth_ = 0;

    std::unique_ptr<TextLayout> layout_;
    Ptr<Texture> texture_;
    Rect textureBox_;
    /// Pixels to a point: of the texture, 0 when it is out of date, and of the last draw.
    float textureScale_ = 0;
    float drawnScale_ = 0;
};

}  // namespace Engine
