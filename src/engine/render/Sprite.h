#pragma once

#include <optional>
#include <string>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

/// What a sprite shows: a rectangle of a texture, in points from its top left corner.
struct SpriteFrame {
    Ptr<Texture> texture;
    Rect rect;

    /// Through the texture cache. A file that cannot be loaded gives a frame without a texture.
    static SpriteFrame load(const std::string& file, const Rect& rect);
};

/// A picture, anchored at its centre. Without a texture it draws its texture rectangle in its colour. Setting the
/// content size changes its box, and does not stretch the picture.
class Sprite : public Node {
public:
    static Sprite* create() { return makePooled<Sprite>(); }
    /// Null when the image cannot be loaded.
    static Sprite* create(const std::string& file);
    /// Null for a null texture.
    static Sprite* create(Texture* texture);
    static Sprite* create(const SpriteFrame& frame);
    /// A plain rectangle.
    static Sprite* create(Size size, Color3 color = kWhite);
    /// In points, the size that a sprite of the file has, read from the file's header unless the file is loaded
    /// already: nothing is decoded. Nothing, and one log line, when it cannot be loaded.
    static std::optional<Size> sizeOf(const std::string& file);
    Sprite() { setAnchorPoint(kAnchorCentre); }

    Texture* texture() const { return frame_.texture; }
    /// Shows the whole texture at its own size. Null empties the sprite.
    void setTexture(Texture* texture);
    /// False, with nothing changed, when the image cannot be loaded.
    bool setTexture(const std::string& file);

    Rect textureRect() const { return frame_.rect; }
    /// Sets the content size too.
    void setTextureRect(const Rect& rect);

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(const SpriteFrame& frame);

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setShader(const Shader* shader) { shader_ = shader; }

    /// The alpha of the picture's own pixel at a point of the sprite's space, and 0 outside the picture.
    std::uint8_t alphaAt(Vec2 local) const;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    Rect texturePart() const;

    SpriteFrame frame_;
    Blend blend_;
    const Shader* shader_ = nullptr;
    bool flippedX_ = false;
};

}  // namespace Engine
