#pragma once

#include <cstdint>
#include <memory>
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
    /// What the sounds of the voices may take together. Every voice at once, on the longest effect that ships, takes
    /// 14 MB; past this, as past the voices, the oldest gives way.
    static constexpr std::size_t kMostPlayingBytes = std::size_t{64} << 20U;

    EffectMixer();

    /// `sound` is not empty. With every voice taken, or their sounds too large together, the oldest gives way.
    void play(unsigned int id, std::shared_ptr<const Sound> sound, bool loop);
    void stop(unsigned int id);
    void stopAll();
    bool isPlaying(unsigned int id) const;
    void setVolumeAndPause(float volume, bool paused);

    /// For the sound thread. `stream` is stereo, holds the music, and is a whole number of the limiter's blocks.
    void mixInto(std::span<std::int16_t> stream);

private:
    struct Voice {
        unsigned int id;
        std::shared_ptr<const Sound> sound;
        bool loops;
        float gain;
        std::size_t frame = 0;
        bool stopped = false;

        bool hasEnded() const { return frame == sound->frameCount() || (stopped && gain == 0); }
    };

    void add(Voice& voice, Limiter::Block& block) const;
    /// What the sounds of the voices that still play take, each sound counted once.
    std::size_t playingBytes() const;
    /// Takes the sounds of the voices that have ended, to be freed by the caller outside the lock.
    std::vector<std::shared_ptr<const Sound>> takeEnded();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    /// The sounds of ended voices, which may be the last holders of them: freeing a large one on the sound thread
    /// could make it miss a buffer, so they wait for the next call from the main thread.
    std::vector<std::shared_ptr<const Sound>> ended_;
    float volume_ = 1;
    bool paused_ = false;
    Limiter limiter_;
};

}  // namespace Engine
