/*
 * Draws a laid out text into an image. renderAll has FreeType turn each glyph into a coverage
 * bitmap, once for the areas and, if there is an outline, once more for the strokes along the
 * edges. InkBounds finds the rectangle that holds them all, addCoverage merges each set into one
 * plane of bytes, and the constructor colours both planes and lays the fill over the outline.
 * Bitmaps and bounds are in pixels with y up, while image rows run from the top down.
 */
#include "engine/text/TextRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "engine/render/pipeline/Premultiply.h"
#include "engine/text/Face.h"

#include FT_GLYPH_H
#include FT_STROKER_H

namespace Engine {
namespace {

// FreeType counts positions in 64ths of a pixel, and factors in 65536ths.
constexpr float kPositionUnit = 64;
constexpr float kFactorUnit = 65536;

using GlyphImage = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// The cast holds only for glyphs that have been through FT_Glyph_To_Bitmap, and render returns no
// others.
const FT_BitmapGlyphRec& bitmapOf(const GlyphImage& glyph) {
    return *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
}

// The stroke reaches the radius to both sides of the edge, so its inner half lies on the glyph's
// own area. FT_Glyph_Stroke frees the old shape and puts the new one in its place. Without a
// stroker the shape stays as it was.
void replaceByStroke(FT_Glyph& shape, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(shape->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(radius * kPositionUnit), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, stroker, 1);
        FT_Stroker_Done(stroker);
    }
}

/// The glyph's area or, with a radius, the line along its edge. Null when it has no ink. All measures are pixels.
GlyphImage render(const Glyph& glyph, Vec2 position, float fontSize, float strokeRadius) {
    FT_Face face = glyph.face->outlines();
    FT_Glyph shape = nullptr;
    // Unscaled loading gives the outline in the face's own units, so no size has to be set on the
    // shared face. A space has no points and ends here.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0) {
        return {nullptr, FT_Done_Glyph};
    }
    face->glyph->advance = {};  // in the face's own units it may be more than a glyph image can hold
    if (FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {nullptr, FT_Done_Glyph};
    }
    // Takes the face's units to 64ths of a pixel. With 1000 units to the em and a size of 20
    // pixels the factor is 83886, or 1.28, so a point at 500 units lands at 640, which is 10
    // pixels.
    const FT_Fixed factor = std::lround(glyph.face->toEms(fontSize * kPositionUnit * kFactorUnit));
    FT_Matrix scaling{factor, 0, 0, factor};
    FT_Vector shift{std::lround(position.x * kPositionUnit), std::lround(position.y * kPositionUnit)};
    FT_Glyph_Transform(shape, &scaling, &shift);
    if (strokeRadius > 0) {
        replaceByStroke(shape, strokeRadius);
    }
    // On success the bitmap replaces the outline in shape, and the outline is freed. On failure
    // shape still holds the outline, which must be freed too but must not reach bitmapOf.
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    GlyphImage image(shape, FT_Done_Glyph);
    if (!rendered) {
        image.reset();
    }
    return image;
}

std::vector<GlyphImage> renderAll(const TextLayout& layout, float scale, float strokeRadius) {
    std::vector<GlyphImage> images;
    for (const TextLine& line : layout.lines) {
        // Only the line's origin is rounded to whole pixels. The glyphs keep their fractions, so
        // the spacing within the line stays even.
        const Vec2 origin{std::round(line.origin.x * scale), std::round(line.origin.y * scale)};
        for (const Glyph& glyph : line.glyphs) {
            if (auto image = render(glyph, origin + glyph.offset * scale, layout.fontSize * scale, strokeRadius)) {
                images.push_back(std::move(image));
            }
        }
    }
    return images;
}

/// Pixels, with y up.
struct InkBounds {
    // The inverted start lets the first glyph set all four sides. An empty list changes nothing.
    int left = INT_MAX;
    int bottom = INT_MAX;
    int right = INT_MIN;
    int top = INT_MIN;

    /// Keeps a clear pixel all round, so that the edges stay smooth when the label turns.
    void include(const std::vector<GlyphImage>& glyphs) {
        for (const GlyphImage& glyph : glyphs) {
            const FT_BitmapGlyphRec& ink = bitmapOf(glyph);
            // Ink that starts at 3 and is 10 wide gives left 2 and right 14, so a width of 12.
            left = std::min(left, ink.left - 1);
            right = std::max(right, ink.left + static_cast<int>(ink.bitmap.width) + 1);
            top = std::max(top, ink.top + 1);
            bottom = std::min(bottom, ink.top - static_cast<int>(ink.bitmap.rows) - 1);
        }
    }
    int width() const { return right - left; }
    int height() const { return top - bottom; }
};

/// Coverage adds up, so that no seam shows where joined letters share a pixel.
void addCoverage(std::vector<std::uint8_t>& coverage, const std::vector<GlyphImage>& glyphs, const InkBounds& bounds) {
    for (const GlyphImage& glyph : glyphs) {
        const FT_BitmapGlyphRec& ink = bitmapOf(glyph);
        for (int y = 0; y < static_cast<int>(ink.bitmap.rows); ++y) {
            const std::uint8_t* from = ink.bitmap.buffer + y * ink.bitmap.pitch;
            // The bounds must already include these glyphs, or this lands outside the plane. With
            // bounds.top at 21 and ink.top at 20, the first row of ink goes to row 1, below the
            // clear one.
            std::uint8_t* to = &coverage[(bounds.top - ink.top + y) * bounds.width() + ink.left - bounds.left];
            for (unsigned x = 0; x < ink.bitmap.width; ++x) {
                // The sum is made as an int and capped before it is stored: 200 and 100 would wrap
                // to 44 in a byte.
                to[x] = std::min<int>(to[x] + from[x], kOpaque);
            }
        }
    }
}

Color4 covered(Color4 color, std::uint8_t coverage) {
    return withAlpha(color.rgb(), multiplyChannels(color.a, coverage));
}

// The back shows only through what the front leaves open. Colours are summed premultiplied, so
// that each weighs as much as its alpha, and then turned back to straight alpha.
Color4 over(Color4 front, Color4 back) {
    if (back.a == 0) {
        return front;
    }
    const Color4 top = premultiplied(front);
    const Color4 rest = premultiplied(covered(back, kOpaque - front.a));
    const auto sum = [](int first, int second) { return static_cast<std::uint8_t>(first + second); };
    return unpremultiplied({sum(top.r, rest.r), sum(top.g, rest.g), sum(top.b, rest.b), sum(top.a, rest.a)});
}

}  // namespace

TextRaster::TextRaster(const TextLayout& layout, const TextLook& look, float scale) {
    const std::vector<GlyphImage> areas = renderAll(layout, scale, 0);
    // Has to come before the bounds are measured: with no glyph they would keep their inverted
    // start, and the subtraction in width() would overflow.
    if (areas.empty()) {
        return;
    }
    const bool outlined = look.outlineWidth > 0;
    const auto edges = outlined ? renderAll(layout, scale, look.outlineWidth * scale) : std::vector<GlyphImage>();
    InkBounds bounds;
    bounds.include(areas);
    bounds.include(edges);
    if (std::max(bounds.width(), bounds.height()) > Image::kLongestSide) {
        return;
    }

    image = Image(bounds.width(), bounds.height());
    box = Affine{.a = 1 / scale, .d = 1 / scale}.apply(
        Rect{{static_cast<float>(bounds.left), static_cast<float>(bounds.bottom)},
             {static_cast<float>(bounds.width()), static_cast<float>(bounds.height())}});

    std::vector<std::uint8_t> fill(image.pixelCount());
    addCoverage(fill, areas, bounds);
    // The outline starts from the fill because the stroke covers only a band along the edge. The
    // soft rim of the fill then has outline colour beneath it. Without an outline the plane is all
    // zero, and over() returns the fill alone.
    std::vector<std::uint8_t> outline = outlined ? fill : std::vector<std::uint8_t>(fill.size());
    addCoverage(outline, edges, bounds);
    std::ranges::transform(fill, outline, reinterpret_cast<Color4*>(image.data()), [&](auto inner, auto outer) {
        return over(covered(look.fill, inner), covered(look.outline, outer));
    });
}

}  // namespace Engine
