#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include <SDL_audio.h>

namespace Engine {

/// The samples of one sound file, handed out a piece at a time in whatever format the file holds them, so that no
/// more of it is ever decoded than is asked for.
class PcmSource {
public:
    struct Format {
        SDL_AudioFormat encoding = AUDIO_S16SYS;
        int channels = 1;
        int rate = 0;  ///< frames a second

        bool operator==(const Format&) const = default;
        int frameBytes() const { return SDL_AUDIO_BITSIZE(encoding) / 8 * channels; }
    };

    struct Piece {
        Format format;
        /// Whole frames, held by the source until the next call. Empty at the end of the sound.
        std::span<const std::uint8_t> bytes;
    };

    PcmSource() = default;
    PcmSource(const PcmSource&) = delete;
    PcmSource& operator=(const PcmSource&) = delete;
    virtual ~PcmSource() = default;

    /// Nothing once the file shows itself damaged.
    virtual std::optional<Piece> next() = 0;
};

/// The bytes of a whole file, which every source reads from and which outlive it.
using FileBytes = std::span<const std::uint8_t>;

/// A source of the file that has opened it, or null when it could not.
template <class Source>
std::unique_ptr<PcmSource> openedSource(FileBytes file) {
    auto source = std::make_unique<Source>(file);
    return source->open() ? std::move(source) : nullptr;
}

}  // namespace Engine
