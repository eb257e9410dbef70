/*
 * Moves images into OpenGL textures and reads them back, so the calls that reach the driver need
 * its context to be current. `update` refuses what does not fit, multiplies the alpha in while
 * measuring where the picture has ink, and uploads the result. Each change of look raises
 * `version_`, by which `bind` knows when the mipmaps are stale. Reading goes through one
 * framebuffer that all textures share.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Paint.h"
#include "engine/render/pipeline/Premultiply.h"
#include "engine/scene/View.h"

namespace Engine {
namespace {

/// What the alpha channel of an image turned out to hold.
struct Coverage {
    // The defaults describe a picture without an alpha channel: opaque, with ink everywhere.
    bool opaque = true;
    Rect inked = kWholeTexture;
};

// Works in place and finds the inked box in the same pass. Clear pixels are trimmed from both ends
// of a row, so the inner loop runs only over the stretch between them.
Coverage premultiply(Image& image) {
    if (!image.hasAlpha()) {
        return {};
    }
    const int width = image.width();
    const int height = image.height();
    // The box starts inside out, so that the first row with ink sets all four sides. `right` and
    // `bottom` lie one past the last inked pixel, and `bottom` stays 0 when there is no ink at
    // all.
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    std::uint8_t leastAlpha = kOpaque;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Color4*>(image.row(y));
        int first = 0;
        int end = width;
        for (; first < end && row[first].a == 0; ++first) {
            row[first] = {};
        }
        for (; first < end && row[end - 1].a == 0; --end) {
            row[end - 1] = {};
        }
        for (int x = first; x < end; ++x) {
            // Opaque pixels are left alone, since multiplying by full alpha changes nothing.
            if (row[x].a != kOpaque) {
                leastAlpha = std::min(leastAlpha, row[x].a);
                row[x] = premultiplied(row[x]);
            }
        }
        // The inner loop never sees the trimmed pixels, so a row that lost any must count as not
        // opaque here.
        leastAlpha = end - first < width ? 0 : leastAlpha;
        if (first < end) {
            left = std::min(left, first);
            right = std::max(right, end);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (bottom == 0) {
        return {false, {}};
    }
    // One more pixel all round, into which the filter blends the edge.
    const auto share = [](int pixels, int side) { return std::clamp(static_cast<float>(pixels) / side, 0.0F, 1.0F); };
    // Ink in columns 10 to 19 of 100 has `left` 10 and `right` 20, and gives shares from 0.09 to
    // 0.21. The clamp matters for ink that touches the border.
    const Vec2 from{share(left - 1, width), share(top - 1, height)};
    const Vec2 to{share(right + 1, width), share(bottom + 1, height)};
    return {leastAlpha == kOpaque, {from, {to.x - from.x, to.y - from.y}}};
}

void upload(const Image& image, PixelFormat format) {
    const auto send = [&](GLint channels, GLenum packing, const void* pixels) {
        // Rows follow one another without padding. With the default alignment of 4, an RGB row of
        // 5 pixels, 15 bytes, would be read as 16 and the picture would slant.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, channels, image.width(), image.height(), 0, channels, packing, pixels);
    };
    if (format == PixelFormat::Full) {
        send(image.hasAlpha() ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, image.data());
        return;
    }
    std::vector<std::uint16_t> packed;
    packed.reserve(image.pixelCount());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color4 color = image.pixel(x, y);
            // Keeps the top 5, 6 and 5 bits. Red 255, green 128 and blue 0 become 31 << 11 | 32 <<
            // 5 | 0, which is 64512.
            packed.push_back(static_cast<std::uint16_t>((color.r >> 3) << 11 | (color.g >> 2) << 5 | color.b >> 3));
        }
    }
    send(GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed.data());
}

bool fitsInTexture(const Image& image) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    if (std::max(image.width(), image.height()) > longestSide) {
        log("No texture can hold %d x %d pixels", image.width(), image.height());
        return false;
    }
    // An empty image is refused too, but without a log line.
    return image.pixelCount() > 0;
}

// OpenGL ES 2 by itself builds mipmaps only for sides that are powers of two; this extension lifts
// that. The driver is asked once and the answer kept.
bool hasMipmapsOfAnySize() {
    static const bool has =
        std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
    return has;
}

}  // namespace

Texture* Texture::create(Image image, PixelFormat format) {
    return makePooled<Texture>(std::move(image), format);
}

Texture::~Texture() {
    glDeleteTextures(1, &name_);
}

bool Texture::init(Image image, PixelFormat format) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);  // the default would set room aside for mipmaps
    return update(std::move(image), format);
}

bool Texture::update(Image image, PixelFormat format) {
    // Checked before anything is changed, so a refused image leaves the former picture, its size
    // and its version as they were.
    if (!fitsInTexture(image)) {
        return false;
    }
    // The 16-bit format drops the alpha, so nothing is multiplied in and the picture counts as
    // opaque all over.
    const Coverage coverage = format == PixelFormat::Full ? premultiply(image) : Coverage();
    opaque_ = coverage.opaque;
    inked_ = coverage.inked;
    width_ = image.width();
    height_ = image.height();
    size_ = Size{static_cast<float>(width_), static_cast<float>(height_)} / View::get().contentScale();
    ++version_;

    glBindTexture(GL_TEXTURE_2D, name_);
    upload(image, format);
    return true;
}

// Touches only the size in points. A file 2048 pixels wide but held at 512 measures 1024 points at
// content scale 2.
void Texture::setSizeOfFile(Size pixels) {
    size_ = pixels / View::get().contentScale();
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    ++version_;
}

Image Texture::read() const {
    Image image(width_, height_);
    attach();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    auto* pixels = reinterpret_cast<Color4*>(image.data());
    // An `Image` holds its colours without the alpha multiplied in, so what `premultiply` did is
    // undone here.
    std::transform(pixels, pixels + image.pixelCount(), pixels, unpremultiplied);
    return image;
}

std::uint8_t Texture::alphaAt(int x, int y) const {
    Color4 pixel;
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        attach();
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    }
    return pixel.a;
}

void Texture::bind(Filter wanted) {
    glBindTexture(GL_TEXTURE_2D, name_);
    const bool usesMipmaps = wanted == Filter::Mipmapped && smooth_ && hasMipmapsOfAnySize();
    // The exchange notes the current version and yields the one that the mipmaps were built from.
    // It runs only when mipmaps are wanted, so other uses leave them marked as stale.
    if (usesMipmaps && std::exchange(mipmapVersion_, version_) != version_) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint filter = smooth_ && wanted != Filter::Nearest ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Without mipmaps the filter must be a plain one, as a texture that lacks the levels its
    // filter asks for cannot be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

void Texture::attach() const {
    // Made at the first call and then kept. It stays bound on return, so whoever draws elsewhere
    // next has to bind that target first.
    static GLuint framebuffer = 0;
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

// What will be drawn is not measured, so the cautious answers hold from here on: not opaque, and
// ink possible everywhere.
void Texture::forgetContent() {
    opaque_ = false;
    inked_ = kWholeTexture;
    ++version_;
}

}  // namespace Engine
