/*
 * Plays one music track through SDL_mixer and mixes the effects on top of it in a post-mix
 * callback. The device opens when a sound is first needed, and the settings live in the engine, so
 * they can be changed before that and are applied once it is open. Starting goes through
 * `device()`, which may open it; stopping and settings look at `device_` alone and do nothing
 * without it.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/EffectMixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;
constexpr int kForever = -1;
static_assert(kBufferFrames % Limiter::kBlockFrames == 0);

bool openDevice() {
    // Allowing no change of format makes SDL convert, so the mixer always gets what it asked for.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        log("No sound device, so the app is silent: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);  // now, or two threads might race to load the decoder
    // The effects have their own mixer, so the library's channels are not needed.
    Mix_AllocateChannels(0);
    return true;
}

void closeDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

/// What exists while the sound device is open. The library streams the music, and the effects go on top of that.
class AudioEngine::Device {
public:
    // The members exist before this body runs, so the callback finds a complete `effects`. The
    // destructor takes the callback away before they are destroyed.
    Device() { Mix_SetPostMix(&Device::mix, this); }
    ~Device() { Mix_SetPostMix(nullptr, nullptr); }

    SoundBank bank;
    EffectMixer effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};

private:
    static void mix(void* device, Uint8* stream, int bytes) {
        // The cast relies on the 16-bit format that `openDevice` insists on. The length is in
        // bytes and the span counts samples: 2048 bytes are 1024 samples.
        static_cast<Device*>(device)->effects.mixInto(
            {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    }
};

AudioEngine& AudioEngine::get() {
    static Immortal<AudioEngine> engine;
    return *engine;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::playMusic(const std::string& path) {
    stopMusic();
    musicPath_ = path;
    // If two calls come before the first posted start runs, that start takes the newer path and
    // clears the flag, and the second start does nothing. `stopMusic` cancels a waiting start the
    // same way.
    musicWaiting_ = true;
    MainThread::post([this] { startMusic(); });
}

void AudioEngine::stopMusic() {
    musicPath_.clear();
    musicWaiting_ = false;
    if (device_) {
        // Freeing the track also halts it.
        device_->music.reset();
    }
}

void AudioEngine::pauseMusic() {
    musicPaused_ = true;
    applySettings();
}

void AudioEngine::resumeMusic() {
    musicPaused_ = false;
    applySettings();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    applySettings();
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& path, bool loop) {
    const EffectId id = ++lastEffectId_;
    // The observer hears of each request, even if nothing will sound.
    if (observer_) {
        observer_(path);
    }
    // While effects are paused a single effect is dropped, but a loop is still handed to the
    // mixer. The caller gets an id in either case.
    if ((loop || !effectsPaused_) && device()) {
        if (std::shared_ptr<const Sound> sound = device_->bank.load(path)) {
            device_->effects.play(id, std::move(sound), loop);
        }
    }
    return id;
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (device()) {
        device_->bank.loadInBackground(path);
    }
}

void AudioEngine::stopEffect(EffectId id) {
    if (device_) {
        device_->effects.stop(id);
    }
}

void AudioEngine::stopAllEffects() {
    if (device_) {
        device_->effects.stopAll();
    }
}

void AudioEngine::pauseAllEffects() {
    effectsPaused_ = true;
    applySettings();
}

void AudioEngine::resumeAllEffects() {
    effectsPaused_ = false;
    applySettings();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    applySettings();
}

bool AudioEngine::isEffectPlaying(EffectId id) const {
    return device_ && device_->effects.isPlaying(id);
}

void AudioEngine::close() {
    // Also keeps a device that was never opened from opening later.
    mayOpenDevice_ = false;
    if (device_) {
        // The music must be freed and the callback removed while the library is still open.
        device_.reset();
        closeDevice();
    }
}

AudioEngine::Device* AudioEngine::device() {
    // The flag is used up by the first try, so a failed opening is not repeated with every sound.
    if (std::exchange(mayOpenDevice_, false) && openDevice()) {
        device_ = std::make_unique<Device>();
        applySettings();
    }
    return device_.get();
}

void AudioEngine::startMusic() {
    // The flag is checked first, so a cancelled start does not open the device.
    if (!std::exchange(musicWaiting_, false) || !device()) {
        return;
    }
    const std::string path = Files::resolve(musicPath_);
    // A missing file counts as fitting, so that the log calls it missing and not too large.
    const bool fits = path.empty() || Files::isSmallEnoughToRead(path);
    device_->music.reset(path.empty() || !fits ? nullptr : Mix_LoadMUS(path.c_str()));
    // Playing lifts the library's pause, so a paused track keeps quiet by its volume until it is paused again.
    if (!device_->music || Mix_PlayMusic(device_->music.get(), kForever) != 0) {
        log("Music is %s: %s", path.empty() ? "missing" : fits ? "damaged" : "too large", musicPath_.c_str());
    }
    applySettings();
}

void AudioEngine::applySettings() {
    if (!device_) {
        return;
    }
    device_->effects.setVolumeAndPause(effectsVolume_, effectsPaused_);
    // The library takes whole steps up to 128, so a volume of 0.5 becomes 64.
    Mix_VolumeMusic(musicPaused_ ? 0 : static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    if (musicPaused_) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace Engine
