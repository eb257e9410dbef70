#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"

namespace Engine {

struct TextLook {
    Color4 fill;
    Color4 outline;
    float outlineWidth = 0;  ///< in points
};

/// A text as pixels, cut to its ink.
struct TextRaster {
    /// `scale` is pixels to a point.
    TextRaster(const TextLayout& layout, const TextLook& look, float scale);

    Image image;  ///< empty when nothing shows
    Rect box;     ///< where the image lies in the layout, in points
};

}  // namespace Engine
