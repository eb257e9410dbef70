#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Sound.h"

namespace Engine {

/// Lays effects over the music and limits the sum, which is kept in floats until then so that nothing clips on the
/// way. An effect that is stopped, paused or pushed out fades within a few milliseconds, and so never clicks.
class EffectMixer {
public:
    static constexpr int kMostVoices = 32;

    /// `sound` is not empty, and outlives the mixer. With every voice taken, the oldest gives way.
    void play(unsigned int id, const Sound& sound, bool loop);
    void stop(unsigned int id);
    void stopAll();
    bool isPlaying(unsigned int id) const;
    void setVolumeAndPause(float volume, bool paused);

    /// For the sound thread. `stream` is stereo, holds the music, and is a whole number of the limiter's blocks.
    void mixInto(std::span<std::int16_t> stream);

private:
    struct Voice {
        unsigned int id;
        const Sound* sound;
        bool loops;
        float gain;
        std::size_t frame = 0;
        bool stopped = false;

        bool hasEnded() const { return frame == sound->frameCount() || (stopped && gain == 0); }
    };

    void add(Voice& voice, Limiter::Block& block) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float volume_ = 1;
    bool paused_ = false;
    Limiter limiter_;
};

}  // namespace Engine
