#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <png.h>

#include "engine/render/Image.h"

/// A PNG file as libpng writes it for another program: `dress` gives the header and any chunks besides the pixels,
/// whose rows follow one after another in `rows`.
std::string pngOf(const std::function<void(png_structp, png_infop)>& dress, const std::uint8_t* rows,
                  std::size_t rowBytes);

/// The image as an interlaced PNG file, of a kind that the app never writes itself.
std::string interlacedPngOf(const Engine::Image& image);
