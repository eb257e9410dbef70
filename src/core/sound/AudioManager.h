#pragma once

#include <string>

namespace ZanuApp::Common {

/// Plays all of the app's sound, under the user's music and sound switches. A file is named from the audio folder, and
/// an id is a key of the audio tables.
class AudioManager {
public:
    static constexpr const char* WAV_FILE_FOLDER_NAME = "audio_wav";
    /// Keeps the music behind the notes and voices.
    static constexpr float kMusicVolume = 0.3F;

    static AudioManager* getInstance();

    // The switches. Both are on until the user turns them off; a toggle applies at once and is stored.
    bool isMusicEnabled() const;
    bool isSoundEnabled() const;
    void toggleMusic(bool on);
    void toggleMusic() { toggleMusic(!isMusicEnabled()); }
    void toggleSound(bool on);
    void toggleSound() { toggleSound(!isSoundEnabled()); }
    /// Brings the mixer in line with the stored switches.
    void initMusicSettings();

    // These neither read nor change the switches.
    void resumeAllBackgroundAudio();
    void pauseAllBackgroundAudio();
    void stopAllBackgroundAudio();
    void resumeAllSoundEffects();
    void pauseAllSoundEffects();
    void stopAllSoundEffects();
    void resumeAllAudio();
    void pauseAllAudio();
    void stopAllAudio();

    /// Cuts a question short and plays the file, silently while sound is off.
    void playEffect(const std::string& file, bool loop);
    /// Plays the file once and does nothing else.
    void playEffect(const std::string& file, unsigned& effectId);
    /// Plays a spoken question, which the next question or effect cuts short.
    void playQuestionEffect(const std::string& file);
    /// An empty id or file plays nothing.
    void playAudioFromId(const std::string& id);
    void playAudioFromFile(const std::string& file);
    /// Readies the file off the main thread, so that its first play sounds at once.
    void preloadAudioFromFile(const std::string& file);
    void playSolutionAudio(const std::string& id) { playAudioFromId(id); }

    /// Loops music in place of what plays. The path is taken as it is, without the audio folder.
    void playBackgroundMusic(const std::string& path, float volume);
    void playBackgroundMusicFromId(const std::string& id, float volume);
    void playBackgroundMusicFromFile(const std::string& file, float volume);

    static std::string ConvertMp3FilePathToPlatformAudioFilePath(const std::string& path) { return path; }
    static std::string getAudioWavFileUri(const std::string& file);
    static std::string getAudioWavDir();

private:
    AudioManager();

    std::string pathOf(const std::string& file) const { return audioDir_ + "/" + file; }

    std::string audioDir_;
    unsigned questionEffectId_ = 1000;  // below every id that the mixer hands out
};

}  // namespace ZanuApp::Common
