#include "e2e/GateReader.h"

#include <algorithm>
#include <string>

#include "engine/io/Files.h"
#include "engine/text/Font.h"
#include "engine/text/TextRaster.h"
#include "support/engine/Folders.h"

namespace {

using Engine::Color4;
using Engine::Image;
using Engine::Vec2;

constexpr const char* kFont = "Droid Sans";
constexpr float kFontSize = 18;
constexpr float kWindowHeight = 320;
constexpr int kLargestNumber = 90;
/// In points: further than any two spots of one number, and nearer than two buttons' numbers.
constexpr float kNumberReach = 26;
/// The share of their ink that a number and its pattern may have apart.
constexpr float kLargestMismatch = 0.15F;

/// The black pixels of one number.
struct Ink {
    std::vector<Vec2> pixels;
    Vec2 sum;

    void add(Vec2 pixel) {
        pixels.push_back(pixel);
        sum += pixel;
    }
    Vec2 centre() const { return sum / static_cast<float>(pixels.size()); }
};

bool isBlack(const Image& image, int x, int y) {
    if (!image.contains(x, y)) {
        return false;
    }
    const Color4 color = image.pixel(x, y);
    return color.a > 230 && std::max({color.r, color.g, color.b}) < 16;
}

/// A black pixel belongs to the first number whose centre so far lies within `reach`.
std::vector<Ink> findInk(const Image& image, float reach) {
    std::vector<Ink> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isBlack(image, x, y)) {
                const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
                const auto near =
                    std::ranges::find_if(found, [&](const Ink& ink) { return ink.centre().distanceTo(pixel) < reach; });
                (near == found.end() ? found.emplace_back() : *near).add(pixel);
            }
        }
    }
    return found;
}

/// Lays the pattern's ink over the screenshot's, at the best of the places around their common centre.
float mismatch(const Image& screenshot, const Ink& shown, const Ink& pattern) {
    const Vec2 shift = shown.centre() - pattern.centre();
    std::ptrdiff_t mostShared = 0;
    for (const float dx : {-0.5F, 0.5F, 1.5F}) {
        for (const float dy : {-0.5F, 0.5F, 1.5F}) {
            mostShared = std::max(mostShared, std::ranges::count_if(pattern.pixels, [&](Vec2 pixel) {
                                      return isBlack(screenshot, pixel.x + shift.x + dx, pixel.y + shift.y + dy);
                                  }));
        }
    }
    return 1 - 2.0F * mostShared / (shown.pixels.size() + pattern.pixels.size());
}

}  // namespace

std::vector<GateNumber> readGateNumbers(const Image& screenshot) {
    Engine::Files::setAssetRoot(buildFolder() / "assets");  // for the app's own fonts
    const float scale = screenshot.height() / kWindowHeight;
    std::vector<Ink> patterns;
    for (int value = 0; value <= kLargestNumber; ++value) {
        const Engine::TextLayout text(std::to_string(value), *Engine::Font::fromSystem(kFont), kFontSize);
        const Engine::TextRaster raster(text, {.fill = {0, 0, 0, 255}}, scale);
        patterns.push_back(findInk(raster.image, kNumberReach * scale).at(0));
    }

    std::vector<GateNumber> numbers;
    for (const Ink& shown : findInk(screenshot, kNumberReach * scale)) {
        std::vector<float> mismatches;
        for (const Ink& pattern : patterns) {
            mismatches.push_back(mismatch(screenshot, shown, pattern));
        }
        const auto best = std::ranges::min_element(mismatches);
        if (*best < kLargestMismatch) {
            numbers.push_back({static_cast<int>(best - mismatches.begin()), shown.centre()});
        }
    }
    return numbers;
}
