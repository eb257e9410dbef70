#pragma once

#include "core/util/Utilities.h"
#include "engine/base/Geometry.h"

/// The measures that layouts start from, in points.
namespace ZanuApp::Common::Utilities {

/// The screen that the pages are designed for.
inline constexpr Engine::Size kDesignSize{568, 320};

Engine::Size getVisibleSize();
Engine::Vec2 getVisibleOrigin();
Engine::Size getWinSize();
Engine::Vec2 getWinCenter();

/// The scale at which `inner` just fits into `outer`.
float getScaleF(Engine::Size inner, Engine::Size outer);
/// The scale at which the design size just fits into the visible area.
float getScaleF();

float getAspectRatio();
/// True for that shape and for every narrower one.
bool isAspect4by3();
bool isAspect3by2();

constexpr Engine::Vec2 getMidPointOfTwoCoordinates(Engine::Vec2 first, Engine::Vec2 second) {
    return (first + second) * 0.5F;
}

}  // namespace ZanuApp::Common::Utilities
