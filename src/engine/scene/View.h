#pragma once

#include "engine/base/Geometry.h"

namespace Engine {

enum class ResolutionPolicy {
    FixedHeight,  ///< the design height fills the screen, and the width follows the screen's shape
    ShowAll,      ///< the whole design size shows, with borders
};

/// How the app's points lie on the screen's pixels.
class View {
public:
    static View& get();

    /// The screen in pixels. The host sets it before launch.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }

    /// Until this is called a point is a pixel.
    void setDesignResolution(Size points, ResolutionPolicy policy);

    /// Image pixels to a point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// Screen pixels to a point.
    float screenScale() const;

    Size windowSize() const;
    /// Neither policy crops, so all of the window shows.
    Rect visibleRect() const { return {{}, windowSize()}; }

    /// Where the window lies on the screen, in pixels from the bottom left.
    Rect viewport() const;

    /// Converts from and to screen pixels counted from the top left, as input devices and screenshots count them.
    Vec2 pointAtPixel(Vec2 pixel) const;
    Vec2 pixelAtPoint(Vec2 point) const;

private:
    bool hasDesign() const { return designSize_.height > 0 && frameSize_.height > 0; }

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    float contentScale_ = 1;
};

}  // namespace Engine
