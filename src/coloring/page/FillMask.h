#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace ZanuApp::Page {

/// The bucket's map of a picture's regions, read from its file once for the page, since a large one takes longer to
/// decode than a tap may. Every fill starts from the unpainted mask.
class FillMask {
public:
    explicit FillMask(std::string file) : file_(std::move(file)) {}

    /// The mask in the file, with an alpha channel, or nothing, logged, when the file cannot be read.
    static std::optional<Engine::Image> read(const std::string& file);

    /// The mask with the region under `point` in `color`. `point` lies on a sheet that covers the mask, counted from
    /// the sheet's bottom left corner. Nothing when the file cannot be read, which is logged the first time.
    std::optional<Engine::Image> filledAt(Engine::Vec2 point, Engine::Size sheet, Engine::Color4 color);

private:
    std::string file_;
    bool read_ = false;
    std::optional<Engine::Image> mask_;
};

}  // namespace ZanuApp::Page
