#include <bit>
#include <cstdint>
#include <span>

#include "coloring/pixels/FloodFillUtilities.h"
#include "engine/render/Image.h"
#include "support/Comparison.h"
#include "support/engine/Folders.h"

namespace {

using Engine::Color4;
using Engine::Image;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr Color4 kPaint{255, 0, 0, 255};

/// The middle of the cat's mask, at `zoom` times its size.
Image picture(int zoom) {
    const Image mask = Image::load(buildFolder() / "assets/ipad/app/pictures/cat_back.png").value();
    const int left = (mask.width() - kWidth) / 2;
    Image image(kWidth * zoom, kHeight * zoom);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, mask.pixel(left + x / zoom, y / zoom));
        }
    }
    return image;
}

/// The background is two regions, the sky and the ground, and both are filled.
double timeFill(Image image) {
    return millisecondsFor([&] {
        ZanuApp::Common::FloodFillUtilities filler(image.data(), image.height(), image.width());
        filler.floodFill({0, 0}, kPaint);
        filler.floodFill({0, image.height() - 1}, kPaint);
    });
}

double timeOnePass(Image image) {
    const auto former = std::bit_cast<std::uint32_t>(image.pixel(0, 0));
    const std::span pixels(reinterpret_cast<std::uint32_t*>(image.data()), image.pixelCount());
    return millisecondsFor([&] {
        for (std::uint32_t& pixel : pixels) {
            pixel = pixel == former ? std::bit_cast<std::uint32_t>(kPaint) : pixel;
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    });
}

/// A pass is linear in the area, so a fill that keeps its ratio on larger pictures is too.
void floodFill(benchmark::State& state) {
    const Image image = picture(static_cast<int>(state.range()));
    const std::string size = std::to_string(image.width()) + "x" + std::to_string(image.height());
    Comparison row(state, "flood fill of a " + size + " picture's background", "ms", 2);
    for (auto _ : state) {
        row.addFigure(timeFill(image));
        row.addFloor(timeOnePass(image));
    }
}
BENCHMARK(floodFill)->Arg(1)->Arg(2)->Arg(4)->Iterations(41);

}  // namespace
