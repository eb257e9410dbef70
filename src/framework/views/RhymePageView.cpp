/*
 * Shows a rhyme's picture and starts its music. With data of another type the page is plain white
 * and the sound that is already playing goes on.
 */
#include "framework/views/RhymePageView.h"

#include "core/util/Screen.h"
#include "engine/audio/AudioEngine.h"
#include "framework/templates/TemplateParts.h"

namespace ZanuApp::Controls {
namespace {

void playAlone(const std::string& music) {
    Engine::AudioEngine& mixer = Engine::AudioEngine::get();
    mixer.stopMusic();
    mixer.stopAllEffects();
    mixer.playMusic(music);
}

}  // namespace

Engine::Node* RhymePageView::render(const Storage::AnyObject& data) {
    if (const auto rhyme = data.as<Schema::RhymePageSchema>()) {
        // A picture that cannot be loaded is skipped by addAt, and the music starts all the same.
        TemplateParts::addAt(this, TemplateParts::picture(rhyme->picture),
                             {0, Common::Utilities::getVisibleOrigin().y});
        playAlone(rhyme->music);
    }
    return paintWhite(Engine::kOpaque);
}

}  // namespace ZanuApp::Controls
