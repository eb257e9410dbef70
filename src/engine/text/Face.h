#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <string>

#include <hb.h>

namespace Engine {

/// One face of a font file, open for shaping and for drawing. The file is mapped, not read, so that a large one costs
/// only the pages that are used. Faces are kept for good.
class Face {
public:
    /// Null when the file holds no scalable face of that index.
    static const Face* open(const std::string& path, int index = 0);

    Face(FT_Face outlines, hb_font_t* shaper) : outlines_(outlines), shaper_(shaper) {}

    FT_Face outlines() const { return outlines_; }
    hb_font_t* shaper() const { return shaper_; }

    bool has(char32_t character) const { return FT_Get_Char_Index(outlines_, character) != 0; }
    bool isBold() const { return (outlines_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

    /// Converts from the face's own units to shares of the font size.
    float toEms(float units) const { return units / outlines_->units_per_EM; }
    float lineHeight() const { return toEms(outlines_->ascender - outlines_->descender); }
    float ascent() const { return toEms(outlines_->ascender); }

private:
    FT_Face outlines_;
    hb_font_t* shaper_;
};

}  // namespace Engine
