#pragma once

#include <array>
#include <cstddef>

namespace Engine {

/// Keeps stereo sound under a ceiling without clipping it. It holds the sound back by one block, so that the gain is
/// already down when a peak arrives, and lets the gain recover slowly. Sound under the ceiling passes unchanged.
class Limiter {
public:
    static constexpr std::size_t kBlockFrames = 64;
    static constexpr std::size_t kBlockSamples = kBlockFrames * 2;
    /// As a share of full scale.
    static constexpr float kCeiling = 0.95F;

    using Block = std::array<float, kBlockSamples>;

    /// Takes `block`, and leaves the one before it in its place.
    void process(Block& block);

private:
    Block held_{};
    float heldLimit_ = 1;
    float gain_ = 1;
};

}  // namespace Engine
