#pragma once

#include <string>

#include "adverts/PageAd.h"
#include "shell/scenes/BaseLayer.h"
#include "ui/div.h"

namespace ZanuApp::Page {

/// The piano: five instruments over eight keys, and a note that flies from each speaker at every press. It is built on
/// entry, and its images' sizes set the layout.
class HomePageLayer : public Common::BaseLayer {
public:
    static constexpr const char* panel_ad_id = Common::AdIds::kPianoTop;

    static HomePageLayer* create() { return Engine::makePooled<HomePageLayer>(); }
    HomePageLayer();

    void onEnter() override;

    // Getting ready before the page is made. It needs neither, but then opens sooner.

    /// Returns at once.
    static void preloadImages();
    /// Waits for the sound device to open.
    static void preloadSounds();

    // Building

    void loadUi();
    void loadHeader();
    void loadContents();
    /// The piano has no footer of its own accord. Call it after `loadUi`.
    void loadFooter();
    Controls::div* createInstrumentMenu();
    Controls::div* createKeyMenu(const std::string& keySet);

    // Playing

    /// The instrument names the folder of the keys' sounds, and the key set that of their images.
    void onInstrumentButtonSelected(const std::string& instrument, const std::string& keySet);
    void onPianoKeyPresssed(const std::string& key);

    // Leaving

    void settingsButtonClickHandler();
    void exitAppCallback();
    void navigateToHome();
    void playButtonClickHandler();

    // The banner

    void createAd();
    void showAd() { ad_.show(); }
    void disposeAd() { ad_.dispose(); }

private:
    static constexpr const char* kNoInstrument = "noIntrumentSelected";

    Controls::div* createTopPart();
    Controls::div* createBottomPart();
    void showKeys(const std::string& keySet);
    void showOnButton(const std::string& instrument, const char* imagePattern);
    void launchNotes();

    Common::PageAd ad_;
    std::string instrument_ = kNoInstrument;
    std::string keySet_;
    Controls::div* root_ = nullptr;
    Controls::div* leftSpeaker_ = nullptr;
    Controls::div* rightSpeaker_ = nullptr;
    Controls::div* keysContainer_ = nullptr;
};

}  // namespace ZanuApp::Page
