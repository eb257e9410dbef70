/*
 * Writes PNG files into a string through libpng, with the header and extra chunks left to a
 * callback, so that tests can make kinds of file that differ from the app's own.
 */
#include "support/engine/PngFiles.h"

std::string pngOf(const std::function<void(png_structp, png_infop)>& dress, const std::uint8_t* rows,
                  std::size_t rowBytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(
        png, &bytes,
        [](png_structp to, png_bytep from, std::size_t count) {
            // libpng takes a plain function pointer, so the lambda captures nothing and finds the
            // string through the pointer registered beside it.
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(from), count);
        },
        nullptr);
    // `dress` must set the header here, since the next call writes it out.
    dress(png, info);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);  // which the header has told
    for (int pass = 0; pass < passes; ++pass) {
        // Adam7 takes 7 passes and a plain image 1. Every pass is given all the full rows, and
        // libpng picks out the pixels that belong to it.
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y) {
            png_write_row(png, rows + y * rowBytes);
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string interlacedPngOf(const Engine::Image& image) {
    constexpr int kBitsPerChannel = 8;
    return pngOf(
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, image.width(), image.height(), kBitsPerChannel,
                         image.hasAlpha() ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                         PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        },
        image.data(), static_cast<std::size_t>(image.width()) * image.bytesPerPixel());
}
