#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace Engine {

enum class PixelFormat : std::uint8_t {
    Full,    ///< the image's own channels, a byte each
    Rgb565,  ///< half the memory, for backgrounds: coarser colours, and no alpha
};

/// A picture held by the graphics driver, top row first, with its alpha multiplied in. No copy stays in memory.
class Texture : public Object {
public:
    /// Null for an empty image, or one larger than the driver can hold. Move the image in to spare a copy.
    static Texture* create(Image image, PixelFormat format = PixelFormat::Full);
    ~Texture() override;
    bool init(Image image, PixelFormat format);

    /// Replaces the picture, as a video does for each frame. The size may change.
    bool update(Image image, PixelFormat format = PixelFormat::Full);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    /// In points, at the content scale that held when the picture came.
    Size size() const { return size_; }
    /// For a picture held at fewer pixels than its file has: it takes the size in points of the file's `pixels`, and so
    /// lays out and draws as large as the whole picture would. A later `update` forgets it.
    void setSizeOfFile(Size pixels);

    /// Smooth textures, the default, blend neighbouring pixels when stretched; others take the nearest.
    void setSmooth(bool smooth);

    /// Reads the picture back, at once.
    Image read() const;
    /// Counted from the top left. Outside the picture it is 0.
    std::uint8_t alphaAt(int x, int y) const;

private:
    friend class Device;
    friend class DisplayList;

    /// From the cheapest up. Each also serves where a cheaper one would do.
    enum class Filter : std::uint8_t {
        Nearest,    ///< pixel on pixel
        Linear,     ///< stretched or turned
        Mipmapped,  ///< at less than half its size, where thin lines would break up
    };

    /// Makes it the texture that is drawn with.
    void bind(Filter wanted);
    /// Makes it the target of drawing and reading.
    void attach() const;
    /// To be called when something is to be drawn into it.
    void forgetContent();

    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    Size size_;
    bool smooth_ = true;
    bool opaque_ = false;
    /// The share of the picture outside which all is transparent.
    Rect inked_;
    /// Changes whenever the look does.
    std::uint64_t version_ = 0;
    std::uint64_t mipmapVersion_ = 0;
};

}  // namespace Engine
