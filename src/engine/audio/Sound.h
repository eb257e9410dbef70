#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A decoded effect, at the device's sample rate.
struct Sound {
    std::vector<std::int16_t> samples;
    int channels = 1;  ///< 1 or 2

    std::size_t frameCount() const { return samples.size() / channels; }
    std::size_t bytes() const { return samples.capacity() * sizeof(std::int16_t); }
};

}  // namespace Engine
