/*
 * Turns a tapped point into a mask pixel and flood-fills a copy of the mask from there.
 */
#include "coloring/page/FillMask.h"

#include <cmath>
#include <utility>

#include "coloring/pixels/FloodFillUtilities.h"

namespace ZanuApp::Page {
namespace {

/// One scale serves both sides, taken from the widths, and every step truncates towards zero.
Common::Coordinate pixelAt(Engine::Vec2 point, Engine::Size sheet, const Engine::Image& mask) {
    // With a mask 2048 wide on a sheet of 1024 by 768, the point (10.7, 700.2) becomes pixel (20,
    // 134), as y is turned to count from the top.
    const float pixelsPerPoint = static_cast<float>(mask.width()) / sheet.width;
    return {static_cast<int>(pixelsPerPoint * std::trunc(point.x)),
            static_cast<int>(pixelsPerPoint * std::trunc(sheet.height - point.y))};
}

}  // namespace

std::optional<Engine::Image> FillMask::read(const std::string& file) {
    std::optional<Engine::Image> mask = Engine::Image::load(file);
    if (mask) {
        mask->addAlpha();
    }
    return mask;
}

std::optional<Engine::Image> FillMask::filledAt(Engine::Vec2 point, Engine::Size sheet, Engine::Color4 color) {
    // Marked as read before the attempt, so an unreadable file is not tried again.
    if (!std::exchange(read_, true)) {
        mask_ = read(file_);
    }
    if (!mask_) {
        return std::nullopt;
    }
    // Painting the copy leaves mask_ unpainted for the next fill.
    Engine::Image filled = *mask_;
    Common::FloodFillUtilities(filled.data(), filled.height(), filled.width())
        .floodFill(pixelAt(point, sheet, filled), color);
    return filled;
}

}  // namespace ZanuApp::Page
