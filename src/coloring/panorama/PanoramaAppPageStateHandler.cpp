/*
 * Keeps one scroll position for each panorama id in a single handler that all pages share.
 */
#include "coloring/panorama/PanoramaAppPageStateHandler.h"

namespace ZanuApp::Common {

PanoramaAppPageStateHandler* PanoramaAppPageStateHandler::getInstance() {
    static PanoramaAppPageStateHandler handler;
    return &handler;
}

bool PanoramaAppPageStateHandler::setMapPageScrollPosition(const std::string& panoramaId, Engine::Vec2 position) {
    // An entry that is already there is left alone by `try_emplace`, and takes the position below.
    const auto [entry, isFirst] = scrollPositions_.try_emplace(panoramaId, kNoPositionYet);
    if (!isFirst) {
        entry->second = position;
    }
    return true;
}

Engine::Vec2 PanoramaAppPageStateHandler::getMapPageScrollPosition(const std::string& panoramaId) const {
    const auto entry = scrollPositions_.find(panoramaId);
    // An unknown panorama and a marked one get the same answer; `isMapPageScrolled` tells them
    // apart.
    return entry == scrollPositions_.end() ? kNoPositionYet : entry->second;
}

}  // namespace ZanuApp::Common
