#include "engine/render/Image.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string_view>

#include <png.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr int kBitsPerChannel = 8;
constexpr int kFastestCompression = 1;

// libpng leaves a failed call by a long jump, so the functions that it jumps back to own nothing themselves.
[[noreturn]] void jumpBack(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void takeBytes(png_structp png, png_bytep target, std::size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > rest.size()) {
        png_error(png, "cut short");
    }
    std::memcpy(target, rest.data(), count);
    rest.remove_prefix(count);
}

void appendBytes(png_structp png, png_bytep source, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(source), count);
}

/// Whether the picture may be decoded, as its header alone tells. A refusal reaches `decode` through the error pointer.
bool hasRoomFor(png_structp png, png_infop info) {
    const bool fits = static_cast<std::size_t>(png_get_image_width(png, info)) * png_get_image_height(png, info) <=
                      Image::kLargestArea;
    *static_cast<bool*>(png_get_error_ptr(png)) = !fits;
    return fits;
}

bool readSize(png_structp png, png_infop info, Size& size) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    if (!hasRoomFor(png, info)) {
        return false;
    }
    size = {static_cast<float>(png_get_image_width(png, info)), static_cast<float>(png_get_image_height(png, info))};
    return true;
}

bool readPng(png_structp png, png_infop info, Image& image) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    if (!hasRoomFor(png, info)) {
        return false;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    image = Image(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)),
                  png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            png_read_row(png, image.row(y), nullptr);
        }
    }
    return true;
}

bool writePng(png_structp png, png_infop info, const Image& image) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_compression_level(png, kFastestCompression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, image.width(), image.height(), kBitsPerChannel,
                 image.hasAlpha() ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.row(y));
    }
    png_write_end(png, nullptr);
    return true;
}

template <class Result>
std::optional<Result> decode(std::string_view bytes, bool (*read)(png_structp, png_infop, Result&),
                             bool& tooManyPixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &tooManyPixels, jumpBack, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &bytes, takeBytes);
    png_set_user_limits(png, Image::kLongestSide, Image::kLongestSide);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // the chunks' own checksums cover the same bytes
    Result result;
    const bool whole = info && read(png, info, result);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole ? std::optional(std::move(result)) : std::nullopt;
}

template <class Result>
std::optional<Result> decodeFile(const std::string& file, bool (*read)(png_structp, png_infop, Result&)) {
    bool tooLarge = false;
    bool tooManyPixels = false;
    const auto bytes = Files::read(file, Files::kLargestDataFile, &tooLarge);
    auto result = bytes ? decode(*bytes, read, tooManyPixels) : std::nullopt;
    if (!result) {
        const char* const reason = tooManyPixels ? "too large to decode"
                                   : bytes       ? "damaged"
                                   : tooLarge    ? "too large to read"
                                                 : "missing";
        log("The image \"%s\" is %s", file.c_str(), reason);
    }
    return result;
}

std::optional<std::string> encode(const Image& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp /*png*/) {});
    const bool whole = info && writePng(png, info, image);
    png_destroy_write_struct(&png, &info);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

Image::Image(int width, int height, bool hasAlpha)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      hasAlpha_(hasAlpha),
      bytes_(pixelCount() * bytesPerPixel()) {}

Image::Image(int width, int height, Color4 fill) : Image(width, height) {
    for (std::size_t at = 0; at < bytes_.size(); at += sizeof fill) {
        std::memcpy(&bytes_[at], &fill, sizeof fill);
    }
}

std::optional<Image> Image::load(const std::string& file) {
    return decodeFile(file, readPng);
}

std::optional<Size> Image::measure(const std::string& file) {
    return decodeFile(file, readSize);
}

bool Image::save(const std::string& path) const {
    const auto bytes = encode(*this);
    if (!bytes) {
        log("An image of %d x %d pixels cannot be saved as \"%s\"", width_, height_, path.c_str());
    }
    return bytes && Files::write(path, *bytes);
}

void Image::setPixel(int x, int y, Color4 color) {
    std::memcpy(data() + offsetOf(x, y), &color, bytesPerPixel());
}

void Image::addAlpha() {
    if (hasAlpha_) {
        return;
    }
    Image wider(width_, height_, withAlpha(kBlack));
    for (std::size_t index = 0; index < pixelCount(); ++index) {
        std::memcpy(wider.data() + index * sizeof(Color4), data() + index * sizeof(Color3), sizeof(Color3));
    }
    *this = std::move(wider);
}

}  // namespace Engine
