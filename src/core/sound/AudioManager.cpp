/*
 * Drives the one AudioEngine mixer on behalf of the app and keeps the user's music and sound
 * switches in the user settings. Volume and pause state change together, in two small helpers that
 * the toggles, the pause and resume calls and the start of music share. An id is first looked up
 * in ResourceLoader, and the file name it gives is then put behind the audio folder. The toggles
 * change the mixer and store the switch, while pause and resume change the mixer alone, so the two
 * can differ until initMusicSettings is called.
 */
#include "core/sound/AudioManager.h"

#include "core/AppManager.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/resources/ResourceLoader.h"
#include "core/storage/DataStore.h"
#include "core/util/FileUtils.h"
#include "core/util/Text.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {
namespace {

using Engine::AudioEngine;
using Services::AppManager;

constexpr const char* kMusicSetting = "music_enabled";
constexpr const char* kSoundSetting = "sound_enabled";
constexpr float kEffectsVolume = 1;

// When `on` is false the volume passed in is ignored. A track started at 0.8 therefore comes back
// at 0.3 after the music is toggled off and on, because the toggle passes no volume and the
// track's own is not kept.
void applyMusic(bool on, float volume = AudioManager::kMusicVolume) {
    AudioEngine& mixer = AudioEngine::get();
    mixer.setMusicVolume(on ? volume : 0);
    if (on) {
        mixer.resumeMusic();
    } else {
        mixer.pauseMusic();
    }
}

void applySound(bool on) {
    AudioEngine& mixer = AudioEngine::get();
    mixer.setEffectsVolume(on ? kEffectsVolume : 0);
    if (on) {
        mixer.resumeAllEffects();
    } else {
        mixer.pauseAllEffects();
    }
}

}  // namespace

AudioManager* AudioManager::getInstance() {
    static AudioManager manager;
    return &manager;
}

// The folder is asked for once, on the first getInstance(), so the platform object must be ready
// by then.
AudioManager::AudioManager() : audioDir_(AppManager::platform().getAudioResourceDir()) {
    FileUtils::createDirectory(WAV_FILE_FOLDER_NAME);
}

bool AudioManager::isMusicEnabled() const {
    // The default stands in for an empty text, so a user who never touched the switch hears music.
    return AppManager::userSettings()->getBoolKey(kMusicSetting, true);
}

bool AudioManager::isSoundEnabled() const {
    return AppManager::userSettings()->getBoolKey(kSoundSetting, true);
}

void AudioManager::toggleMusic(bool on) {
    applyMusic(on);
    AppManager::userSettings()->setBoolKey(kMusicSetting, on);
}

void AudioManager::toggleSound(bool on) {
    applySound(on);
    AppManager::userSettings()->setBoolKey(kSoundSetting, on);
}

void AudioManager::initMusicSettings() {
    applyMusic(isMusicEnabled());
    applySound(isSoundEnabled());
}

void AudioManager::resumeAllBackgroundAudio() {
    applyMusic(true);
}

void AudioManager::pauseAllBackgroundAudio() {
    applyMusic(false);
}

void AudioManager::stopAllBackgroundAudio() {
    AudioEngine::get().stopMusic();
}

void AudioManager::resumeAllSoundEffects() {
    applySound(true);
}

void AudioManager::pauseAllSoundEffects() {
    applySound(false);
}

void AudioManager::stopAllSoundEffects() {
    AudioEngine::get().stopAllEffects();
}

void AudioManager::resumeAllAudio() {
    resumeAllBackgroundAudio();
    resumeAllSoundEffects();
}

void AudioManager::pauseAllAudio() {
    pauseAllBackgroundAudio();
    pauseAllSoundEffects();
}

void AudioManager::stopAllAudio() {
    stopAllBackgroundAudio();
    stopAllSoundEffects();
}

// The effects volume belongs to the whole mixer, so each call also brings it back in line with the
// stored switch, for instance after resumeAllSoundEffects() raised it to 1 with sound turned off.
void AudioManager::playEffect(const std::string& file, bool loop) {
    try {
        AudioEngine& mixer = AudioEngine::get();
        // Until a question has been played this is the starting id, which matches no effect. The
        // id is not reset afterwards, so the same one may be stopped more than once.
        mixer.stopEffect(questionEffectId_);
        // The volume comes first, so that not a sample is heard while sound is off.
        mixer.setEffectsVolume(isSoundEnabled() ? kEffectsVolume : 0);
        mixer.playEffect(pathOf(file), loop);
    } catch (...) {
        // A sound that can't be played leaves the page as it was: the tap has done its work all the same.
    }
}

// Unlike the other overload, this one leaves the effects volume as it finds it and lets exceptions
// reach the caller. If the mixer throws, `effectId` keeps its old value.
void AudioManager::playEffect(const std::string& file, unsigned& effectId) {
    effectId = AudioEngine::get().playEffect(pathOf(file));
}

void AudioManager::playQuestionEffect(const std::string& file) {
    // The old question has to be stopped before its id is overwritten, since no other copy of the
    // id is kept here.
    AudioEngine::get().stopEffect(questionEffectId_);
    playEffect(file, questionEffectId_);
}

void AudioManager::playAudioFromId(const std::string& id) {
    if (id.empty()) {
        return;
    }
    const std::string file = ResourceLoader::getInstance()->getAudio(id);
    Engine::log("audio_path: [%s=>%s]", id.c_str(), file.c_str());
    playEffect(file, false);
}

void AudioManager::playAudioFromFile(const std::string& file) {
    // An empty name would otherwise give the path of the bare folder, and would still cut a
    // question short.
    if (!file.empty()) {
        playEffect(file, false);
    }
}

void AudioManager::preloadAudioFromFile(const std::string& file) {
    AudioEngine::get().preloadEffect(pathOf(file));
}

// The track is started even while music is off, then paused at volume 0. Turning music on later
// thus resumes this track and not an earlier one.
void AudioManager::playBackgroundMusic(const std::string& path, float volume) {
    AudioEngine::get().playMusic(path);
    applyMusic(isMusicEnabled(), volume);
}

void AudioManager::playBackgroundMusicFromId(const std::string& id, float volume) {
    if (!id.empty()) {
        playBackgroundMusicFromFile(ResourceLoader::getInstance()->getAudio(id), volume);
    }
}

void AudioManager::playBackgroundMusicFromFile(const std::string& file, float volume) {
    playBackgroundMusic(pathOf(file), volume);
}

// Gives a relative path: "a1.mp3" becomes "audio_wav/a1.wav". getAudioWavDir() gives the same
// folder under the documents directory.
std::string AudioManager::getAudioWavFileUri(const std::string& file) {
    return Utilities::format("{0}/{1}", WAV_FILE_FOLDER_NAME, Utilities::replaceFirst(file, ".mp3", ".wav"));
}

std::string AudioManager::getAudioWavDir() {
    return FileUtils::getDocumentPath(WAV_FILE_FOLDER_NAME);
}

}  // namespace ZanuApp::Common
