#pragma once

#include <string>

#include "engine/audio/Sound.h"

namespace Engine {

/// Turns an effect's file into samples in the device's format. Whatever the file's header claims, it holds no more than
/// the longest effect allowed, and a few small buffers, and it takes no lock of the device's. Any thread may call it.
class EffectDecoder {
public:
    /// The largest effect file. The longest that ships lasts five seconds, and its file has 48 kB.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{256} << 10U;
    /// Effects are kept whole, so they are held to far less than music.
    static constexpr double kLongestSeconds = 60;

    /// The device's rate in frames a second, and its channels.
    EffectDecoder(int rate, int channels);

    /// The sound at the absolute `path`, or an empty one with `fault` set to what is wrong with it: "too large",
    /// "too long", "too large to convert" for more samples over all its channels than a minute of stereo at 192 kHz,
    /// or "damaged". Modules and MIDI files, which render a score of any length, count as damaged, and so
    /// does a file whose rate or channels change far more often than any real effect's.
    Sound decode(const std::string& path, const char*& fault) const;

private:
    int rate_;
    int channels_;
};

}  // namespace Engine
