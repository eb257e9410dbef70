#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Engine {

/// Pixels in memory as a PNG file holds them: top row first, RGBA or RGB, alpha not multiplied in. Any thread may
/// use one.
class Image {
public:
    static constexpr int kLongestSide = 8192;
    /// The most pixels that a picture may have: 64 MB in RGBA. A canvas may have no more either, so whatever is saved
    /// from one reads back. The largest that a page makes, `kLongestSide` wide and the window's 320 points high at the
    /// largest content scale, has little more than half as many; the largest shipped picture has 1728 x 768.
    static constexpr std::size_t kLargestArea = std::size_t{4096} * 4096;
    /// The most bytes of an image file: what the largest picture takes stored without compression, with room for the
    /// format's own bytes. So a file is bounded by what it decodes to, and whatever a canvas saves reads back however
    /// little its colours compress.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{kLargestArea} * sizeof(Color4) * 101 / 100;

    Image() = default;
    /// Every byte starts at 0.
    Image(int width, int height, bool hasAlpha = true);
    Image(int width, int height, Color4 fill);

    /// Nothing, and one log line, when the file is missing or damaged, or holds more than `kLargestArea` pixels or a
    /// side over `kLongestSide`, which is seen before any of them is allocated.
    static std::optional<Image> load(const std::string& file);
    /// The same, shrunk by the least whole factor that brings it within `most` pixels, each new pixel the mean of the
    /// block that it stands for. The file is decoded a row at a time, so that only the shrunk picture is ever held
    /// whole; an interlaced file is the exception, and is decoded whole first. `fileSize`, where given, gets the size
    /// in pixels that the file has.
    static std::optional<Image> loadWithin(const std::string& file, Size most, Size* fileSize = nullptr);
    /// The same for the `part` of the file from its top left, in pixels, which is as much of it as lies inside; a side
    /// of none keeps the whole side. The rows below it are not decoded. `partSize` gets the size of what was kept of
    /// the file, before shrinking.
    static std::optional<Image> loadPartWithin(const std::string& file, Size part, Size most, Size* partSize = nullptr);
    /// The size in pixels that `loadWithin` gives a picture of `size` pixels.
    static Size shrunkWithin(Size size, Size most);
    /// The same for its width and height in pixels, which are read without decoding the picture. `interlaced`, where
    /// given, gets whether the file is interlaced, and so is decoded whole however little of it is kept.
    static std::optional<Size> measure(const std::string& file, bool* interlaced = nullptr);
    /// Writes a PNG file. The folder must exist; a failure leaves the old file whole.
    bool save(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasAlpha() const { return hasAlpha_; }
    int bytesPerPixel() const { return hasAlpha_ ? 4 : 3; }
    std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * height_; }

    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* row(int y) { return data() + offsetOf(0, y); }
    const std::uint8_t* row(int y) const { return data() + offsetOf(0, y); }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// The pixel must lie inside. Without an alpha channel it reads as opaque.
    Color4 pixel(int x, int y) const {
        const std::uint8_t* at = data() + offsetOf(x, y);
        return {at[0], at[1], at[2], hasAlpha_ ? at[3] : kOpaque};
    }
    void setPixel(int x, int y, Color4 color);

    /// Gives an RGB image an opaque alpha channel.
    void addAlpha();

    bool operator==(const Image&) const = default;

private:
    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel(); }

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = true;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Engine
