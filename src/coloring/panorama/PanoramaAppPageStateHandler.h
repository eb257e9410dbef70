#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"

namespace ZanuApp::Common {

/// Remembers where each panorama was left, until the process ends.
class PanoramaAppPageStateHandler {
public:
    /// Marks a panorama that was touched but not yet dragged, which therefore opens at its start.
    static constexpr Engine::Vec2 kNoPositionYet{-32768, -2147483648.0F};

    static PanoramaAppPageStateHandler* getInstance();

    /// The first call for a panorama only marks it as scrolled, and stores `kNoPositionYet`. Always answers true.
    bool setMapPageScrollPosition(const std::string& panoramaId, Engine::Vec2 position);
    bool isMapPageScrolled(const std::string& panoramaId) const { return scrollPositions_.contains(panoramaId); }
    Engine::Vec2 getMapPageScrollPosition(const std::string& panoramaId) const;

private:
    std::map<std::string, Engine::Vec2> scrollPositions_;
};

}  // namespace ZanuApp::Common
