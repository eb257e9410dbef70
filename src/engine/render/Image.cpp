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
constexpr int kColourChannels = 3;
constexpr int kAlphaChannel = 3;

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
    constexpr auto kLongestSide = static_cast<png_uint_32>(Image::kLongestSide);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const bool fits =
        width <= kLongestSide && height <= kLongestSide && std::size_t{width} * height <= Image::kLargestArea;
    *static_cast<bool*>(png_get_error_ptr(png)) = !fits;
    return fits;
}

/// What the header tells of the picture.
struct Header {
    Size size;
    bool interlaced = false;
};

bool readSize(png_structp png, png_infop info, Header& header) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    if (!hasRoomFor(png, info)) {
        return false;
    }
    header.size = {static_cast<float>(png_get_image_width(png, info)),
                   static_cast<float>(png_get_image_height(png, info))};
    header.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    return true;
}

/// Sets the reading up for 8-bit RGB or RGBA, and gives the number of passes. A picture with too many pixels leaves
/// by the long jump, before any of them is allocated.
int readHeader(png_structp png, png_infop info) {
    png_read_info(png, info);
    if (!hasRoomFor(png, info)) {
        png_error(png, "too many pixels");
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

Image blankFor(png_structp png, png_infop info) {
    return {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)),
            png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA};
}

bool readPng(png_structp png, png_infop info, Image& image) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    const int passes = readHeader(png, info);
    image = blankFor(png, info);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            png_read_row(png, image.row(y), nullptr);
        }
    }
    return true;
}

/// The least whole factor that brings `side` pixels within `most`; a side of no pixels bounds nothing.
int shrinkFactor(int side, float most) {
    const auto bound = static_cast<long long>(most);
    return bound > 0 && side > bound ? static_cast<int>((side + bound - 1) / bound) : 1;
}

/// A picture made smaller by a whole factor as its rows arrive. Each new pixel is the mean of the block of pixels that
/// it stands for, weighted by their alpha, so that the colour of transparent pixels does not bleed into the edges. It
/// owns every buffer, since libpng leaves the reading by a long jump.
struct Shrinking {
    Size most;
    /// The part of the file from its top left that is kept, in pixels; a side of none keeps the whole side.
    Size part;
    int factor = 1;
    int fileWidth = 0;
    int fileHeight = 0;
    int rowsInBand = 0;
    int nextRow = 0;
    Image image;
    /// Of an interlaced file alone.
    Image whole;
    std::vector<std::uint8_t> row;
    /// Per channel of one shrunk row. Colours are summed times alpha where there is alpha.
    std::vector<std::uint64_t> sums;

    void start(int wholeWidth, int wholeHeight, bool hasAlpha) {
        const auto within = [](int side, float kept) {
            return kept >= 1 ? std::min(side, static_cast<int>(kept)) : side;
        };
        const int width = within(wholeWidth, part.width);
        const int height = within(wholeHeight, part.height);
        factor = std::max(shrinkFactor(width, most.width), shrinkFactor(height, most.height));
        fileWidth = width;
        fileHeight = height;
        image = Image((width + factor - 1) / factor, (height + factor - 1) / factor, hasAlpha);  // as `shrunkWithin`
        row.assign(static_cast<std::size_t>(wholeWidth) * image.bytesPerPixel(), 0);
        sums.assign(static_cast<std::size_t>(image.width()) * image.bytesPerPixel(), 0);
    }

    void add(const std::uint8_t* pixels) {
        const int channels = image.bytesPerPixel();
        for (int x = 0; x < fileWidth; ++x) {
            const std::uint8_t* pixel = pixels + static_cast<std::size_t>(x) * channels;
            std::uint64_t* sum = &sums[static_cast<std::size_t>(x / factor) * channels];
            const std::uint64_t weight = image.hasAlpha() ? pixel[kAlphaChannel] : 1;
            for (int channel = 0; channel < kColourChannels; ++channel) {
                sum[channel] += pixel[channel] * weight;
            }
            if (image.hasAlpha()) {
                sum[kAlphaChannel] += weight;
            }
        }
        if (++rowsInBand == factor) {
            finishBand();
        }
    }

    void finishBand() {
        if (rowsInBand == 0) {
            return;
        }
        const int channels = image.bytesPerPixel();
        std::uint8_t* out = image.row(nextRow++);
        for (int x = 0; x < image.width(); ++x) {
            const auto pixels = static_cast<std::uint64_t>(std::min(factor, fileWidth - x * factor)) * rowsInBand;
            const std::uint64_t* sum = &sums[static_cast<std::size_t>(x) * channels];
            const std::uint64_t weight = image.hasAlpha() ? sum[kAlphaChannel] : pixels;
            for (int channel = 0; channel < kColourChannels; ++channel) {
                out[x * channels + channel] =
                    weight == 0 ? 0 : static_cast<std::uint8_t>((sum[channel] + weight / 2) / weight);
            }
            if (image.hasAlpha()) {
                out[x * channels + kAlphaChannel] = static_cast<std::uint8_t>((weight + pixels / 2) / pixels);
            }
        }
        std::fill(sums.begin(), sums.end(), 0);
        rowsInBand = 0;
    }
};

bool readPngWithin(png_structp png, png_infop info, Shrinking& shrinking) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    const int passes = readHeader(png, info);
    const auto height = static_cast<int>(png_get_image_height(png, info));
    shrinking.start(static_cast<int>(png_get_image_width(png, info)), height,
                    png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA);
    if (passes > 1) {
        // Later passes fill in the rows of earlier ones, so the whole picture must be at hand.
        shrinking.whole = blankFor(png, info);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height; ++y) {
                png_read_row(png, shrinking.whole.row(y), nullptr);
            }
        }
    }
    // Rows below the part kept are never read
    for (int y = 0; y < shrinking.fileHeight; ++y) {
        std::uint8_t* const row = passes > 1 ? shrinking.whole.row(y) : shrinking.row.data();
        if (passes == 1) {
            png_read_row(png, row, nullptr);
        }
        shrinking.add(row);
    }
    shrinking.finishBand();
    shrinking.whole = Image();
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

/// Bounds what any chunk may take, at what the largest picture's pixels take. libpng allocates what an ancillary chunk
/// claims before it reads the chunk, and its own bound on a chunk's size only warns when it reads, so what protects is
/// that the chunks that hold nothing of the pixels are passed over unread. IDAT is read a piece at a time, and its
/// bound follows from the header.
void limitChunks(png_structp png) {
    // Up to its own maximum a side, so that the header is read and a refusal for size is told apart from damage
    constexpr png_uint_32 kLongestPngSide = PNG_UINT_31_MAX;
    constexpr png_uint_32 kKeepNoChunk = 1;  // libpng counts down to 1, and 0 would mean no bound
    png_set_user_limits(png, kLongestPngSide, kLongestPngSide);
    png_set_chunk_malloc_max(png, Image::kLargestFile);
    png_set_chunk_cache_max(png, kKeepNoChunk);
    // Every chunk but IHDR, PLTE, tRNS, IDAT and IEND, which are all that the pixels need
    constexpr int kAllButThePixels = -1;
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllButThePixels);
}

template <class Result, class Read>
std::optional<Result> decode(std::string_view bytes, Result result, Read read, bool& tooManyPixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &tooManyPixels, jumpBack, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &bytes, takeBytes);
    limitChunks(png);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // the chunks' own checksums cover the same bytes
    const bool whole = info && read(png, info, result);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole ? std::optional(std::move(result)) : std::nullopt;
}

template <class Result, class Read>
std::optional<Result> decodeFile(const std::string& file, Result start, Read read) {
    bool tooLarge = false;
    bool tooManyPixels = false;
    const auto bytes = Files::read(file, Image::kLargestFile, &tooLarge);
    auto result = bytes ? decode(*bytes, std::move(start), read, tooManyPixels) : std::nullopt;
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
    return decodeFile(file, Image(), readPng);
}

Size Image::shrunkWithin(Size size, Size most) {
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    const int factor = std::max(shrinkFactor(width, most.width), shrinkFactor(height, most.height));
    const int shrunkWidth = (width + factor - 1) / factor;
    const int shrunkHeight = (height + factor - 1) / factor;
    return {static_cast<float>(shrunkWidth), static_cast<float>(shrunkHeight)};
}

std::optional<Image> Image::loadWithin(const std::string& file, Size most, Size* fileSize) {
    return loadPartWithin(file, {}, most, fileSize);
}

std::optional<Image> Image::loadPartWithin(const std::string& file, Size part, Size most, Size* partSize) {
    auto shrunk = decodeFile(file, Shrinking{.most = most, .part = part}, readPngWithin);
    if (shrunk && partSize != nullptr) {
        *partSize = {static_cast<float>(shrunk->fileWidth), static_cast<float>(shrunk->fileHeight)};
    }
    return shrunk ? std::optional(std::move(shrunk->image)) : std::nullopt;
}

std::optional<Size> Image::measure(const std::string& file, bool* interlaced) {
    // The header comes first, so that a page may measure many large files without reading them
    constexpr std::size_t kHeaderBytes = std::size_t{64} << 10U;
    std::optional<Header> header;
    if (const auto start = Files::readStart(file, kHeaderBytes)) {
        bool tooManyPixels = false;
        header = decode(*start, Header(), readSize, tooManyPixels);
        if (!header && tooManyPixels) {
            log("The image \"%s\" is too large to decode", file.c_str());
            return std::nullopt;
        }
    }
    if (!header) {
        header = decodeFile(file, Header(), readSize);  // which says what is wrong
    }
    if (header && interlaced != nullptr) {
        *interlaced = header->interlaced;
    }
    return header ? std::optional(header->size) : std::nullopt;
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
