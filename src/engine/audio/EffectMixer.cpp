#include "engine/audio/EffectMixer.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kFullScale = 32768;
constexpr float kFadePerFrame = 1.0F / 256;

}  // namespace

void EffectMixer::play(unsigned int id, const Sound& sound, bool loop) {
    const std::lock_guard lock(mutex_);
    if (std::ranges::count(voices_, false, &Voice::stopped) >= kMostVoices) {
        std::ranges::find(voices_, false, &Voice::stopped)->stopped = true;
    }
    voices_.push_back({id, &sound, loop, paused_ ? 0 : volume_});
}

void EffectMixer::stop(unsigned int id) {
    const std::lock_guard lock(mutex_);
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) {
        voice->stopped = true;
    }
}

void EffectMixer::stopAll() {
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
    std::erase_if(voices_, [](const Voice& voice) { return voice.hasEnded(); });
}

void EffectMixer::add(Voice& voice, Limiter::Block& block) const {
    const Sound& sound = *voice.sound;
    const std::size_t frameCount = sound.frameCount();
    const bool halting = paused_ || voice.stopped;
    const float target = halting ? 0 : volume_;

    for (std::size_t at = 0; at < block.size() && voice.frame < frameCount && !(halting && voice.gain == 0); at += 2) {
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
