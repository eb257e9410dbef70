#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Alignment.h"

namespace Engine {

class Face;
class Font;

struct Glyph {
    const Face* face = nullptr;
    unsigned index = 0;         ///< in the face; 0 is its box for a character that it lacks
    std::size_t character = 0;  ///< the first one that it stands for, counted in its paragraph
    Vec2 offset;                ///< from the line's origin
    float advance = 0;
};

struct TextLine {
    std::vector<Glyph> glyphs;  ///< from left to right
    float width = 0;
    bool rightToLeft = false;
    Vec2 origin;  ///< the left end of the baseline
};

/// Where each glyph of a text goes, in points from the bottom left of its box. It does not depend on the screen.
struct TextLayout {
    /// Malformed UTF-8 shows as replacement characters.
    TextLayout(const std::string& text, const Font& font, float fontSize, Size dimensions = {},
               HorizontalAlignment horizontal = HorizontalAlignment::Left,
               VerticalAlignment vertical = VerticalAlignment::Top);

    float fontSize;
    std::vector<TextLine> lines;
    Size textSize;
    /// The dimensions, with the text's size in place of those that are 0.
    Size boxSize;
};

}  // namespace Engine
