/*
 * Collects quads and triangles as vertices in pixels and groups neighbours that share texture,
 * blend, shader and clip into batches. A quad is mapped to pixels, snapped and trimmed, then
 * dropped if it misses the current clip; an opaque one that covers the whole window discards what
 * was added before it. The clip stack starts with the window that `reset` puts there, so `reset`
 * comes before any drawing and that first entry must never be popped. Batches store only vertex
 * counts, so their order must match that of the vertices.
 */
#include "engine/render/pipeline/DisplayList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/pipeline/Premultiply.h"

namespace Engine {
namespace {

constexpr float kFarthestPixel = 1e6F;
constexpr float kPixelSlack = 0.02F;
constexpr float kShrunkScale = 0.5F;
constexpr Color4 kUntinted = withAlpha(kWhite);

/// Halves go up however they were rounded on the way, so that neighbours which touch keep touching.
float nearestPixel(float coordinate) {
    // With the slack, 2.49 goes to 3 while 2.47 still goes to 2. The clamp keeps the result within
    // what an int can hold, and a NaN becomes the lower bound, because `fmax` then returns its
    // other argument.
    return std::floor(std::fmin(std::fmax(coordinate, -kFarthestPixel), kFarthestPixel) + 0.5F + kPixelSlack);
}

// True for flips and scaling too. A quarter turn fails, although it would fill its bounds as well.
bool isUpright(const Affine& transform) {
    return transform.b == 0 && transform.c == 0;
}

bool overlaps(const Rect& rect, const PixelBox& box) {
    // The box is checked for being empty because an intersection of clips can have a negative
    // width or height. Rectangles that only touch its edge do not count.
    return box.width() > 0 && box.height() > 0 && rect.maxX() > box.left && rect.minX() < box.right &&
           rect.maxY() > box.bottom && rect.minY() < box.top;
}

bool ignoresTransparency(const Paint& paint) {
    const BlendFactor kept = paint.blend.destination;
    // With multiplied alpha a clear pixel is all zeros, so it adds nothing, and these two factors
    // then leave what lies beneath as it was. A custom shader may still put out colour there, so
    // it rules this out.
    return !paint.shader && (kept == BlendFactor::One || kept == BlendFactor::OneMinusSourceAlpha);
}

/// A rectangle of a texture, and the map that takes its points to pixels.
struct Quad {
    Rect part;
    Affine toPixels;

    Quad(const Affine& transform, const Rect& box, const Rect& texturePart) : part(Affine{}.apply(texturePart)) {
        // Texture points run from 0 to 1 and downwards, pixels upwards, hence the negative
        // `scaleY`. A whole texture in a 32 by 16 box at (10, 20) gets scales 32 and -16 and
        // offset (10, 36): its point (0, 0) goes to (10, 36) and (1, 1) to (42, 20). The part must
        // not be empty, or this divides by zero.
        const float scaleX = box.size.width / texturePart.size.width;
        const float scaleY = -box.size.height / texturePart.size.height;
        toPixels = transform * Affine{.a = scaleX,
                                      .d = scaleY,
                                      .tx = box.minX() - texturePart.origin.x * scaleX,
                                      .ty = box.maxY() - texturePart.origin.y * scaleY};
    }

    /// How many pixels the whole texture would span.
    Size span() const { return {std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)}; }

    /// A texture shown at its own size is moved onto whole pixels, where the filter leaves it sharp. False for any
    /// other.
    bool snap(const Texture& texture) {
        const Size pixels = span();
        const bool ownSize = std::abs(pixels.width - texture.pixelWidth()) < kPixelSlack &&
                             std::abs(pixels.height - texture.pixelHeight()) < kPixelSlack;
        // Upright or turned by a quarter, flipped or not: only then do texture pixels line up with
        // those of the target.
        const bool square = std::abs(toPixels.a) < kPixelSlack || std::abs(toPixels.b) < kPixelSlack;
        if (ownSize && square) {
            // The entries are the texture's sides in pixels and the place of its top left corner,
            // so rounding them puts every texture pixel on a target pixel: 63.99 at 10.3 becomes
            // 64 at 10.
            for (float* entry : {&toPixels.a, &toPixels.b, &toPixels.c, &toPixels.d, &toPixels.tx, &toPixels.ty}) {
                *entry = nearestPixel(*entry);
            }
        }
        return ownSize && square;
    }

    bool shrinks(const Texture& texture) const {
        const Size pixels = span();
        return pixels.width < kShrunkScale * texture.pixelWidth() &&
               pixels.height < kShrunkScale * texture.pixelHeight();
    }

    /// False when nothing is left.
    bool trimTo(const Rect& kept) {
        // Cuts in texture points and leaves `toPixels` alone, so what remains stays where it was
        // on the target.
        const Vec2 from{std::max(part.minX(), kept.minX()), std::max(part.minY(), kept.minY())};
        const Vec2 to{std::min(part.maxX(), kept.maxX()), std::min(part.maxY(), kept.maxY())};
        part = {from, {to.x - from.x, to.y - from.y}};
        return to.x > from.x && to.y > from.y;
    }

    std::array<Vec2, 6> triangleCorners() const {
        const Vec2 first{part.minX(), part.minY()};
        const Vec2 second{part.maxX(), part.minY()};
        const Vec2 third{part.minX(), part.maxY()};
        const Vec2 fourth{part.maxX(), part.maxY()};
        // Both triangles share the edge from `second` to `third`, so no gap shows between them.
        return {first, second, third, third, second, fourth};
    }
};

}  // namespace

PixelBox PixelBox::nearest(const Rect& rect) {
    const auto whole = [](float coordinate) { return static_cast<int>(nearestPixel(coordinate)); };
    return {whole(rect.minX()), whole(rect.minY()), whole(rect.maxX()), whole(rect.maxY())};
}

PixelBox PixelBox::within(const PixelBox& other) const {
    // Boxes that lie apart give a negative width or height. `addQuad` and `addTriangles` turn such
    // clips away, so that no batch carries one to the scissor.
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

void DisplayList::reset(const PixelBox& size, const PixelBox& window) {
    size_ = size;
    clips_ = {window};
    clearColor_.reset();
    batches_.clear();
    vertices_.clear();
}

void DisplayList::clear(Color4 color) {
    clearColor_ = premultiplied(color);
    batches_.clear();
    vertices_.clear();
}

bool DisplayList::shows(const Rect& pixels) const {
    return overlaps(pixels, clips_.back());
}

void DisplayList::addQuad(const Paint& paint, const Affine& transform, const Rect& box, Color4 color,
                          const Rect& texturePart) {
    // An empty part has to go before `Quad` divides by its size.
    if (texturePart.size.width == 0 || texturePart.size.height == 0 || (color.a == 0 && ignoresTransparency(paint))) {
        return;
    }
    const Texture* texture = paint.texture;
    Quad quad(transform, box, texturePart);
    auto filter = Texture::Filter::Nearest;
    if (texture) {
        // `snap` moves the quad, so it must run before the trimming and the bounds.
        if (!quad.snap(*texture)) {
            filter = quad.shrinks(*texture) ? Texture::Filter::Mipmapped : Texture::Filter::Linear;
        }
        // Under a blend that replaces what lies beneath, clear pixels count too, so the quad stays
        // whole.
        if (ignoresTransparency(paint) && !quad.trimTo(texture->inked_)) {
            return;
        }
    }
    const Rect bounds = quad.toPixels.apply(quad.part);
    if (bounds.size.width == 0 || bounds.size.height == 0 || !overlaps(bounds, clips_.back())) {
        return;
    }

    const bool opaque = color.a == kOpaque && !paint.shader && (!texture || texture->opaque_);
    const bool hidesBeneath = opaque && paint.blend == kBlendNormal;
    // Only an upright quad fills its bounds; a tilted one leaves the corners showing.
    if (hidesBeneath && isUpright(quad.toPixels)) {
        dropAllBeneath(bounds);
    }

    // Must follow `dropAllBeneath`, which empties the batches and would leave this reference
    // dangling.
    Batch& batch = batchFor(paint);
    batch.tinted |= color != kUntinted;
    batch.blended |= !hidesBeneath && paint.blend != kBlendReplace;
    // One draw call has one filter, so the highest that some quad in the batch needs applies to
    // all of them.
    batch.filter = std::max(batch.filter, filter);
    const Color4 tint = premultiplied(color);
    for (const Vec2 corner : quad.triangleCorners()) {
        vertices_.push_back({quad.toPixels.apply(corner), corner, tint});
        ++batch.vertexCount;
    }
}

void DisplayList::addTriangles(const Affine& transform, std::span<const ColoredPoint> corners, Color4 color) {
    // Only the clip itself is tested here: triangles outside it are still added and left to the
    // scissor.
    if (corners.empty() || color.a == 0 || clips_.back().width() <= 0 || clips_.back().height() <= 0) {
        return;
    }
    Batch& batch = batchFor({});
    batch.blended = true;
    for (const auto& [position, own] : corners) {
        vertices_.push_back({transform.apply(position), {}, premultiplied(tinted(own, color))});
        ++batch.vertexCount;
    }
}

DisplayList::Batch& DisplayList::batchFor(const Paint& paint) {
    const auto continues = [&](const Batch& batch) {
        return batch.texture.get() == paint.texture && batch.blend == paint.blend && batch.shader == paint.shader &&
               batch.clip == clips_.back();
    };
    // Only the last batch may be continued. Adding to an earlier one would draw the new shape
    // beneath whatever came between.
    if (batches_.empty() || !continues(batches_.back())) {
        // The texture's version is stored so that two lists compare unequal when only the version
        // differs.
        batches_.push_back(
            {paint.texture, paint.texture ? paint.texture->version_ : 0, paint.blend, paint.shader, clips_.back()});
    }
    return batches_.back();
}

void DisplayList::dropAllBeneath(const Rect& cover) {
    const PixelBox& window = clips_.front();
    // The cover counts only as far as the current clip lets it show, so under a narrower clip
    // nothing is dropped.
    if (PixelBox::nearest(cover).within(clips_.back()) != window) {
        return;
    }
    batches_.clear();
    vertices_.clear();
    // The clear colour fills the whole target. Where the window is smaller, it still shows around
    // the window and has to stay.
    if (window == size_) {
        clearColor_.reset();
    }
}

}  // namespace Engine
