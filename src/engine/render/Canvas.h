#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// A picture that nodes are drawn into, transparent at first, with as many pixels to a point as an image. It shows
/// centred on the node's own origin, so place the canvas where its centre belongs. Its texture is upright.
class Canvas : public Node {
public:
    /// Null for an empty size, or one larger than a texture or an image can be.
    static Canvas* create(Size size);
    bool init(Size size);

    Size size() const { return size_; }
    /// The child that shows the picture.
    Sprite* sprite() const { return sprite_; }
    Texture* texture() const { return texture_; }

    /// Captures `node` and all below it as they are now, with its position counted from the picture's bottom left
    /// corner. Like `clear`, it is rendered with the next frame, whether or not the canvas is on screen.
    void stamp(Node& node);
    void clear(Color4 color = {});

    /// The picture as the last frame left it.
    Image read() const { return texture_->read(); }

private:
    Size size_;
    Affine toPixels_;
    Ptr<Texture> texture_;
    Ptr<Sprite> sprite_;
};

}  // namespace Engine
