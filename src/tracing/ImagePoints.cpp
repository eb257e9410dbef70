/*
 * Reads points from images in two ways and converts between points and colours. The training
 * reader takes the places of the pixels, while the testing reader decodes each pixel's colour
 * through getxyFromColor, the inverse of getColorFromxy.
 */
#include "tracing/ImagePoints.h"

#include <utility>

#include "engine/scene/View.h"

namespace ZanuApp::Controls::Tracing {

Points getPointsFromImageTrain(const Engine::Image& image, float scale) {
    Points pixels;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixel(column, row).r != 0) {
                // Rows count down but y counts up: in an image 100 high, row 0 gets y 100 and row
                // 99 gets y 1.
                pixels.push_back({static_cast<float>(column), static_cast<float>(image.height() - row)});
            }
        }
    }
    // With a content scale of 2 and a scale of 1.5, (30, 60) becomes (10, 20). Neither may be
    // zero.
    return scaleSequenceX(std::move(pixels), 1 / (Engine::View::get().contentScale() * scale));
}

Points getPointsFromImageTest(const Engine::Image& image, float /*scale*/) {
    Points points;
    for (int column = 0; column < image.width(); ++column) {
        for (int row = 0; row < image.height(); ++row) {
            const Engine::Color3 color = image.pixel(column, row).rgb();
            // Black ends the list, so the point (0, 0), which packs to black, cannot be stored in
            // it.
            if (color == Engine::kBlack) {
                return points;
            }
            points.push_back(getxyFromColor(color));
        }
    }
    return points;
}

// Fractions are cut off. (1000, 700) gives red 62, green 8 * 16 + 2 = 130 and blue 188, and
// unpacking those gives 1000 and 700 again.
Engine::Color3 getColorFromxy(Engine::Vec2 point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    return {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>(x % 16 * 16 + y / 256),
            static_cast<std::uint8_t>(y % 256)};
}

Engine::Vec2 getxyFromColor(Engine::Color3 color) {
    const int x = 16 * color.r + color.g / 16;
    const int y = 256 * (color.g % 16) + color.b;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void writePointsInImage(Engine::Image& image) {
    constexpr Engine::Color4 kPaleBlue{220, 230, 245, 200};
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            image.setPixel(column, row, kPaleBlue);
        }
    }
}

}  // namespace ZanuApp::Controls::Tracing
