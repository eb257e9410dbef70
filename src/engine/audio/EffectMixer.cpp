/*
 * Mixes the playing effects into 16-bit stereo that already holds the music, and shares the voices
 * between the sound thread and the callers that start and stop them, under one mutex. Stopping
 * only marks a voice: mixInto fades it, drops it once silent and parks its sound in ended_, which
 * the next play or stopAll empties. Voices stay in the order they were started, so the first one
 * not yet stopped is the oldest.
 */
#include "engine/audio/EffectMixer.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kFullScale = 32768;
constexpr float kFadePerFrame = 1.0F / 256;

}  // namespace

EffectMixer::EffectMixer() {
    ended_.reserve(2 * kMostVoices);  // more are fading out only after many quick stops
}

void EffectMixer::play(unsigned int id, std::shared_ptr<const Sound> sound, bool loop) {
    // Declared ahead of the lock, so that the sounds are freed after it is released. takeEnded
    // locks the same mutex itself, so it must also run before the lock is taken here.
    const std::vector<std::shared_ptr<const Sound>> ended = takeEnded();
    const std::lock_guard lock(mutex_);
    if (std::ranges::count(voices_, false, &Voice::stopped) >= kMostVoices) {
        std::ranges::find(voices_, false, &Voice::stopped)->stopped = true;
    }
    voices_.push_back({id, std::move(sound), loop, paused_ ? 0 : volume_});
    // The count above 1 spares the new voice, which plays even when its sound alone is over the
    // limit.
    while (playingBytes() > kMostPlayingBytes && std::ranges::count(voices_, false, &Voice::stopped) > 1) {
        std::ranges::find(voices_, false, &Voice::stopped)->stopped = true;
    }
}

// Runs under the caller's lock. A sound counts only at its first voice still playing: three voices
// on one 2 MB sound and one on a 1 MB sound make 3 MB.
std::size_t EffectMixer::playingBytes() const {
    std::size_t bytes = 0;
    for (auto voice = voices_.begin(); voice != voices_.end(); ++voice) {
        const auto same = [&](const Voice& other) { return !other.stopped && other.sound == voice->sound; };
        if (!voice->stopped && std::find_if(voices_.begin(), voice, same) == voice) {
            bytes += voice->sound->bytes();
        }
    }
    return bytes;
}

std::vector<std::shared_ptr<const Sound>> EffectMixer::takeEnded() {
    const std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<const Sound>> ended(std::make_move_iterator(ended_.begin()),
                                                    std::make_move_iterator(ended_.end()));
    ended_.clear();  // keeping its room, so that the sound thread seldom allocates
    return ended;
}

void EffectMixer::stop(unsigned int id) {
    const std::lock_guard lock(mutex_);
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) {
        voice->stopped = true;
    }
}

void EffectMixer::stopAll() {
    const std::vector<std::shared_ptr<const Sound>> ended = takeEnded();
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        voice.stopped = true;
    }
}

bool EffectMixer::isPlaying(unsigned int id) const {
    const std::lock_guard lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    return voice != voices_.end() && !voice->stopped;
}

void EffectMixer::setVolumeAndPause(float volume, bool paused) {
    const std::lock_guard lock(mutex_);
    volume_ = volume;
    paused_ = paused;
    for (Voice& voice : voices_) {
        if (voice.frame == 0) {
            voice.gain = paused ? 0 : volume;  // nothing of it has sounded, so there is nothing to fade
        }
    }
}

void EffectMixer::mixInto(std::span<std::int16_t> stream) {
    const std::lock_guard lock(mutex_);
    for (; stream.size() >= Limiter::kBlockSamples; stream = stream.subspan(Limiter::kBlockSamples)) {
        Limiter::Block block;
        std::ranges::transform(stream.first(block.size()), block.begin(),
                               [](std::int16_t sample) { return sample / kFullScale; });
        for (Voice& voice : voices_) {
            add(voice, block);
        }
        limiter_.process(block);
        std::ranges::transform(block, stream.begin(),
                               [](float sample) { return static_cast<std::int16_t>(sample * kFullScale); });
    }
    std::erase_if(voices_, [this](Voice& voice) {
        if (!voice.hasEnded()) {
            return false;
        }
        ended_.push_back(std::move(voice.sound));
        return true;
    });
}

void EffectMixer::add(Voice& voice, Limiter::Block& block) const {
    const Sound& sound = *voice.sound;
    const std::size_t frameCount = sound.frameCount();
    const bool halting = paused_ || voice.stopped;
    const float target = halting ? 0 : volume_;

    // A halted voice keeps its place once silent, so a paused one resumes from there.
    for (std::size_t at = 0; at < block.size() && voice.frame < frameCount && !(halting && voice.gain == 0); at += 2) {
        // The clamp lands exactly on the target, which the test for a gain of 0 relies on: from
        // 0.003 the next step down gives 0, not less. A fade from 1 takes 256 frames, or four
        // blocks.
        voice.gain = std::clamp(target, voice.gain - kFadePerFrame, voice.gain + kFadePerFrame);
        const std::int16_t* frame = &sound.samples[voice.frame * sound.channels];
        block[at] += frame[0] * voice.gain / kFullScale;
        block[at + 1] += frame[sound.channels - 1] * voice.gain / kFullScale;
        if (++voice.frame == frameCount && voice.loops) {
            voice.frame = 0;
        }
    }
}

}  // namespace Engine
