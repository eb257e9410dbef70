#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Face.h"
#include "engine/text/Font.h"
#include "engine/text/Paragraph.h"

namespace Engine {
namespace {

/// In font sizes. A tightly set face would make the taller scripts of its fallbacks touch from line to line.
constexpr float kLeastLineHeight = 1.3F;

std::vector<std::u32string> paragraphsOf(const std::string& text) {
    hb_buffer_t* decoder = hb_buffer_create();
    hb_buffer_add_utf8(decoder, text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(decoder, &count);
    std::vector<std::u32string> paragraphs(count > 0 ? 1 : 0);
    for (unsigned index = 0; index < count; ++index) {
        const char32_t character = decoded[index].codepoint;
        if (character == U'\n') {
            paragraphs.emplace_back();
        } else if (character >= U' ' || character == U'\t') {
            paragraphs.back() += std::max(character, U' ');
        }
    }
    hb_buffer_destroy(decoder);
    return paragraphs;
}

/// How much of the spare room comes before the text. Both alignments list start, centre and end in that order.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const Font& font, float fontSize, Size dimensions,
                       HorizontalAlignment horizontal, VerticalAlignment vertical)
    : fontSize(fontSize) {
    for (std::u32string& paragraph : paragraphsOf(text)) {
        for (TextLine& line : Paragraph(std::move(paragraph), font, fontSize).lines(dimensions.width)) {
            textSize.width = std::max(textSize.width, line.width);
            lines.push_back(std::move(line));
        }
    }
    // The main face alone sets the line height, so that a page keeps its shape in every language.
    const Face& face = font.mainFace();
    const float leading = std::max(kLeastLineHeight - face.lineHeight(), 0.0F);
    const float lineHeight = (face.lineHeight() + leading) * fontSize;
    const float ascent = (face.ascent() + leading / 2) * fontSize;
    textSize.height = lineHeight * static_cast<float>(lines.size());
    boxSize = {dimensions.width > 0 ? dimensions.width : textSize.width,
               dimensions.height > 0 ? dimensions.height : textSize.height};

    const float left = (boxSize.width - textSize.width) * shareBefore(horizontal);
    float top = boxSize.height - (boxSize.height - textSize.height) * shareBefore(vertical);
    for (TextLine& line : lines) {
        // Within a block that stands at the left, lines that run from the right still start under one another.
        const bool startsRight = line.rightToLeft && horizontal == HorizontalAlignment::Left;
        const float indent = (textSize.width - line.width) * (startsRight ? 1 : shareBefore(horizontal));
        line.origin = {left + indent, top - ascent};
        top -= lineHeight;
    }
}

}  // namespace Engine
