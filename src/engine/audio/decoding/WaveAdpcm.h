#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/decoding/PcmSource.h"

namespace Engine {

/// What a WAVE file's format chunk says of samples packed four bits each in blocks that start afresh.
struct AdpcmLayout {
    std::uint32_t tag;  ///< 2 for Microsoft's code, 0x11 for the IMA's
    int channels;
    int rate;
    std::size_t blockBytes;
    /// The format chunk's bytes after its first sixteen: a size, then each code's own fields.
    FileBytes extra;
};

constexpr std::uint32_t kWaveMsAdpcm = 2;
constexpr std::uint32_t kWaveImaAdpcm = 0x11;

/// The samples of the WAVE's data chunk, as 16 bits, up to `frames` of them when a fact chunk gives their number.
/// Null when the layout is not one that the code can have.
std::unique_ptr<PcmSource> openAdpcm(const AdpcmLayout& layout, FileBytes samples, std::optional<std::uint32_t> frames);

}  // namespace Engine
