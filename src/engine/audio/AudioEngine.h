#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// One looping music track and many effects at once. Paths are looked up like any other file's. A missing or damaged
/// file gives silence and one log line, and so does a machine without a sound device. Main thread only.
class AudioEngine {
public:
    /// Above 1000, and never used twice.
    using EffectId = unsigned int;

    static AudioEngine& get();
    AudioEngine();
    ~AudioEngine();

    // Music. Its volume and paused state outlast the track.

    /// Loops `path` in place of the present track. It starts with the next frame, so a pause or a volume that follows
    /// this call holds from its first sample.
    void playMusic(const std::string& path);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// From 0 to 1.
    void setMusicVolume(float volume);

    /// The path given to `playMusic`, or "" once stopped.
    const std::string& musicPath() const { return musicPath_; }
    bool isMusicPaused() const { return musicPaused_; }
    float musicVolume() const { return musicVolume_; }

    // Effects. Their volume and paused state hold for later effects too.

    /// While effects are paused only a looping one waits: the rest would all burst out on resuming, and are dropped.
    EffectId playEffect(const std::string& path, bool loop = false);
    /// Decodes the file off the main thread, so that its first play is as prompt as any other.
    void preloadEffect(const std::string& path);
    /// An unknown id is ignored.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    bool isEffectPlaying(EffectId id) const;
    bool areEffectsPaused() const { return effectsPaused_; }
    float effectsVolume() const { return effectsVolume_; }

    /// Tells `observer` the path given to every later `playEffect`. An empty observer ends that.
    void observeEffects(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

    /// Lets go of the sound device for good, if it was ever opened. The host calls this on the way out.
    void close();

private:
    class Device;

    Device* device();
    void startMusic();
    void applySettings();

    std::unique_ptr<Device> device_;
    bool mayOpenDevice_ = true;

    std::string musicPath_;
    bool musicWaiting_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;

    EffectId lastEffectId_ = 1000;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1;
    std::function<void(const std::string&)> observer_;
};

}  // namespace Engine
