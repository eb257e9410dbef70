/*
 * Derives scales and shapes from the engine's view. Nothing is kept between calls, so results
 * follow a change of the view.
 */
#include "core/util/Screen.h"

#include <algorithm>

#include "engine/scene/View.h"

namespace ZanuApp::Common::Utilities {
namespace {

bool isNoWiderThan(double ratio) {
    constexpr double kTolerance = 0.1;
    // The difference keeps its sign, so narrower screens pass too. At 1024 by 768 both shape tests
    // are true; at 3 by 2 only the 3 by 2 test is.
    return getAspectRatio() - ratio < kTolerance;
}

}  // namespace

Engine::Size getVisibleSize() {
    return Engine::View::get().visibleRect().size;
}

Engine::Vec2 getVisibleOrigin() {
    return Engine::View::get().visibleRect().origin;
}

Engine::Size getWinSize() {
    return Engine::View::get().windowSize();
}

Engine::Vec2 getWinCenter() {
    return getWinSize().centre();
}

float getScaleF(Engine::Size inner, Engine::Size outer) {
    // The smaller ratio wins: 568 by 320 in 1136 by 768 gives 2 and 2.4, so 2. Neither inner side
    // may be zero.
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

float getScaleF() {
    return getScaleF(kDesignSize, getVisibleSize());
}

float getAspectRatio() {
    const Engine::Size size = getVisibleSize();
    return size.width / size.height;
}

bool isAspect4by3() {
    return isNoWiderThan(4.0 / 3);
}

bool isAspect3by2() {
    return isNoWiderThan(3.0 / 2);
}

}  // namespace ZanuApp::Common::Utilities
