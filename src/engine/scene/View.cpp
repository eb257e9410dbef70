/*
 * Maps the app's points to screen pixels with one scale for both axes and a viewport centred in
 * the frame; until design and frame both have a height, a point is a pixel.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace Engine {

View& View::get() {
    static View view;
    return view;
}

void View::setDesignResolution(Size points, ResolutionPolicy policy) {
    designSize_ = points;
    policy_ = policy;
}

float View::screenScale() const {
    if (!hasDesign()) {
        return 1;
    }
    // A 480 x 320 design on a 1280 x 640 frame gives 2 by height and 2.67 by width, so `ShowAll`
    // takes 2 and leaves 160 pixels on either side.
    const float byHeight = frameSize_.height / designSize_.height;
    return policy_ == ResolutionPolicy::FixedHeight ? byHeight
                                                    : std::min(byHeight, frameSize_.width / designSize_.width);
}

Size View::windowSize() const {
    if (!hasDesign()) {
        return frameSize_;
    }
    return policy_ == ResolutionPolicy::ShowAll ? designSize_
                                                : Size{frameSize_.width / screenScale(), designSize_.height};
}

Rect View::viewport() const {
    const Size pixels = windowSize() * screenScale();
    return {frameSize_.centre() - pixels.centre(), pixels};
}

Vec2 View::pointAtPixel(Vec2 pixel) const {
    // Pixels count down from the top and points up from the bottom, so y is flipped before the
    // viewport's origin is taken off.
    return (Vec2{pixel.x, frameSize_.height - pixel.y} - viewport().origin) / screenScale();
}

Vec2 View::pixelAtPoint(Vec2 point) const {
    const Vec2 fromBottom = viewport().origin + point * screenScale();
    return {fromBottom.x, frameSize_.height - fromBottom.y};
}

}  // namespace Engine
