#pragma once

#include <memory>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Paint.h"

namespace Engine {

class DisplayList;
class Node;

/// Draws scenes with OpenGL ES 2, in the context that the host has made current. Nodes only add to a display list,
/// and a list that equals the last frame's is not drawn, so no node has to report its changes.
class Renderer {
public:
    static Renderer& get();
    Renderer();
    ~Renderer();

    // For the host

    /// Renders what waits for canvases, then the scene, which may be null. False when the screen would look as it
    /// does already and was left alone; `force` draws it all the same.
    bool drawFrame(Node* scene, bool force = false);

    /// The last frame, borders included, as an opaque image.
    Image readScreen();

    /// How many draw calls the last frame's scene takes.
    int drawCallCount() const;

    // For `Node::draw` and `Node::visit`. `transform` is the one that they were given; it leads to pixels.

    /// Fills `box` with a part of the paint's texture, tinted with `color`.
    void drawQuad(const Paint& paint, const Affine& transform, const Rect& box, Color4 color,
                  const Rect& texturePart = kWholeTexture);
    /// Three corners to a triangle, tinted with `color`.
    void drawTriangles(const Affine& transform, std::span<const ColoredPoint> corners, Color4 color);

    /// Until the matching pop, nothing shows outside the upright rectangle around `box`. Clips nest.
    void pushClip(const Affine& transform, const Rect& box);
    void popClip();
    /// Whether any of `box` would show, so that a node may leave out the work of what would not.
    bool isSeen(const Affine& transform, const Rect& box) const;

private:
    friend class Canvas;
    struct State;

    /// Both take effect with the next frame.
    void drawInto(Texture& target, Node& node, const Affine& toPixels);
    void clear(Texture& target, Color4 color);

    std::unique_ptr<State> state_;
};

}  // namespace Engine
