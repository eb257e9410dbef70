/*
 * Plays control sounds through the shared AudioManager, by fixed ids for the common ones, and by
 * file path only when a control hands its own file to the push.
 */
#include "ui/TapSounds.h"

#include "core/sound/AudioManager.h"

namespace ZanuApp::Controls::TapSounds {

using Common::AudioManager;

void playPush(const std::string& ownFile) {
    if (ownFile.empty()) {
        AudioManager::getInstance()->playAudioFromId("button_push");
    } else {
        AudioManager::getInstance()->playAudioFromFile(ownFile);
    }
}

void playPressed() {
    AudioManager::getInstance()->playAudioFromId("button_pressed");
}

void playRelease() {
    AudioManager::getInstance()->playAudioFromId("button_release");
}

}  // namespace ZanuApp::Controls::TapSounds
