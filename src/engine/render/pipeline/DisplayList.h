#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Whole pixels of a target, counted from its bottom left. The right and top edges lie outside.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static PixelBox nearest(const Rect& rect);
    PixelBox within(const PixelBox& other) const;
    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool operator==(const PixelBox&) const = default;
};

/// Everything that goes onto one target, as triangles in pixels, sorted into draw calls. Building one touches no
/// graphics state. It leaves out what cannot be seen, since a software renderer pays for every pixel.
class DisplayList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        Color4 color;

        bool operator==(const Vertex&) const = default;
    };

    /// One draw call.
    struct Batch {
        Ptr<Texture> texture;
        std::uint64_t textureVersion = 0;
        Blend blend;
        const Shader* shader = nullptr;
        PixelBox clip;
        int vertexCount = 0;
        bool tinted = false;   ///< some vertex is not opaque white
        bool blended = false;  ///< what lies beneath matters somewhere
        Texture::Filter filter = Texture::Filter::Nearest;

        bool operator==(const Batch&) const = default;
    };

    /// Starts afresh for a target of `size`, of which only `window` is drawn on.
    void reset(const PixelBox& size, const PixelBox& window);

    /// Fills the whole target, in place of all that was added before.
    void clear(Color4 color);
    void addQuad(const Paint& paint, const Affine& transform, const Rect& box, Color4 color, const Rect& texturePart);
    void addTriangles(const Affine& transform, std::span<const ColoredPoint> corners, Color4 color);
    void pushClip(const Rect& pixels) { clips_.push_back(PixelBox::nearest(pixels).within(clips_.back())); }
    void popClip() { clips_.pop_back(); }
    /// Whether anything drawn within these pixels would show.
    bool shows(const Rect& pixels) const;

    const PixelBox& size() const { return size_; }
    const std::optional<Color4>& clearColor() const { return clearColor_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }

    bool operator==(const DisplayList&) const = default;

private:
    Batch& batchFor(const Paint& paint);
    void dropAllBeneath(const Rect& cover);

    PixelBox size_;
    std::vector<PixelBox> clips_;
    std::optional<Color4> clearColor_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace Engine
