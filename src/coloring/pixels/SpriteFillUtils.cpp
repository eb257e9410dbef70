/*
 * Judges each fill by the seed's own pixel, and lets a match index set beforehand decide whether a
 * painted fill stays.
 */
#include "coloring/pixels/SpriteFillUtils.h"

#include "core/sound/AudioManager.h"

namespace ZanuApp::Common {

bool SpriteFillUtils::floodFill(Coordinate seed, Engine::Color4 color) {
    return contains(seed) && getColor(seed).a != 0 && FloodFillUtilities::floodFill(seed, color);
}

bool SpriteFillUtils::floodFillWithCoordinates(Coordinate seed, Engine::Color4 color) {
    // Read before painting, because the answer depends on what the seed was.
    const Engine::Color4 former = contains(seed) ? getColor(seed) : Engine::Color4{};
    if (former.a != Engine::kOpaque || former.rgb() == Engine::kBlack) {
        seedRejected_ = true;
        return false;
    }
    Runs painted;
    // Records the painted runs so that `takeBack` can undo them.
    fill(seed, color, &painted);
    if (matchedIndex_ != kNoMatch) {
        AudioManager::getInstance()->playAudioFromId("effect_water_drop");
        return former.rgb() == Engine::kWhite;
    }
    AudioManager::getInstance()->playAudioFromId("voice_a_aa");
    takeBack(painted);
    return false;
}

}  // namespace ZanuApp::Common
