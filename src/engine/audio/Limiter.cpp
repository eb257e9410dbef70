#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kRecoveryPerBlock = 1.003F;  // 6 dB in a third of a second: too slow to bend a low note's wave

float highestSafeGain(const Limiter::Block& block) {
    float peak = Limiter::kCeiling;
    for (const float sample : block) {
        peak = std::max(peak, std::abs(sample));
    }
    return Limiter::kCeiling / peak;
}

}  // namespace

void Limiter::process(Block& block) {
    // Both ends of the ramp are safe for the held block, and its end is safe for the next.
    const float limit = highestSafeGain(block);
    const float target = std::min({gain_ * kRecoveryPerBlock, heldLimit_, limit});
    const float step = (target - gain_) / kBlockSamples;

    block.swap(held_);
    for (float& sample : block) {
        gain_ += step;
        sample *= gain_;
    }
    gain_ = target;
    heldLimit_ = limit;
}

}  // namespace Engine
