/*
 * Picks the page's layout by the name of the running app and supplies what the layouts have in
 * common: the switches, the ads and the ways off the page. On entry it creates the root box, lets
 * the chosen loader fill it, and then creates and shows the ads. Music starts only when the
 * transition has finished. A flipped switch does not change the sound itself but sends a command
 * to the protocol handler.
 */
#include "pages/parents/ParentPageLayer.h"

#include <algorithm>
#include <array>

#include "core/AppManager.h"
#include "core/configuration/RegisteredApps.h"
#include "core/platform/PlatformRequests.h"
#include "core/sound/AudioManager.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"
#include "ui/ZOrder.h"
#include "ui/layout/Boxes.h"
#include "ui/layout/PageStrips.h"

namespace ZanuApp::Common {
namespace {

using Controls::kPageBackground;
using Controls::ToggleButton;
using Engine::TouchEventType;
namespace Navigator = Services::Navigator;

// One row ties an app to its background and to the loader that fills the page.
struct Layout {
    const char* app;
    const char* background;
    void (ParentPageLayer::*load)();
};

// Two apps may share a loader, but the search stops at the first row with the app's name, so a
// second row for one app would have no effect.
constexpr std::array kLayouts{
    Layout{RegisteredApps::SnuggleBeast, kPageBackground, &ParentPageLayer::loadUIV2},
    Layout{RegisteredApps::GlyphWend, kPageBackground, &ParentPageLayer::loadUIV2},
    Layout{RegisteredApps::PipkinHue, kPageBackground, &ParentPageLayer::loadUIV3},
    Layout{RegisteredApps::MeloDrift, kPageBackground, &ParentPageLayer::loadUIV4},
    Layout{RegisteredApps::CrayonDell, "app/backgrounds/background_home.png", &ParentPageLayer::loadUIV5},
};
// Used for every app without a row. It stands outside the table, so its app name is never
// compared.
constexpr Layout kDefaultLayout{"", kPageBackground, &ParentPageLayer::loadUI};

// A touch reports more than its end. Without this test one tap could send a toggle twice and undo
// itself.
void executeWhenEnded(TouchEventType type, const char* command) {
    if (type == TouchEventType::Ended) {
        ProtocolHandler::getInstance()->execute(command);
    }
}

}  // namespace

void ParentPageLayer::onEnter() {
    ColorLayer::onEnter();
    loadLayout();
    createAds();
    showAds();
}

void ParentPageLayer::onEnterTransitionDidFinish() {
    ColorLayer::onEnterTransitionDidFinish();
    AudioManager::getInstance()->playBackgroundMusicFromFile("app/sfx/background_1.mp3", AudioManager::kMusicVolume);
}

void ParentPageLayer::loadLayout() {
    // Compares only the app member of each row, through the projection.
    const auto* const listed = std::ranges::find(kLayouts, Services::AppManager::appName(), &Layout::app);
    const Layout& layout = listed == kLayouts.end() ? kDefaultLayout : *listed;
    // Must come before the loader, since every loader adds its parts to root_.
    root_ = Controls::addPageBox(this, layout.background);
    (this->*layout.load)();
}

// Has to run before showAds. A further ad needs a line here, in showAds and in disposeAds.
void ParentPageLayer::createAds() {
    topAd_.create(*this, parents_control_page_top_ad_id, kTopZOrder);
    panelAd_.create(*this, panel_ad_id, kTopZOrder);
}

void ParentPageLayer::showAds() {
    topAd_.show();
    panelAd_.show();
}

void ParentPageLayer::disposeAds() {
    topAd_.dispose();
    panelAd_.dispose();
}

// The switch takes its first state from the audio manager when it is built, so the picture agrees
// with the current setting. Later flips reach the handler through the callback, which uses this
// page and so must not outlive it.
ToggleButton* ParentPageLayer::createSoundSwitch(const std::string& onImage, const std::string& offImage) {
    const auto onFlip = [this](Object* sender, TouchEventType type) { soundSettingCallback(sender, type, ""); };
    return ToggleButton::create(onImage, offImage, onFlip, AudioManager::getInstance()->isSoundEnabled());
}

ToggleButton* ParentPageLayer::createMusicSwitch(const std::string& onImage, const std::string& offImage) {
    const auto onFlip = [this](Object* sender, TouchEventType type) { musicSettingCallback(sender, type, ""); };
    return ToggleButton::create(onImage, offImage, onFlip, AudioManager::getInstance()->isMusicEnabled());
}

// Only the event type matters here; the sender and the text just complete the signature.
void ParentPageLayer::soundSettingCallback(Object* /*sender*/, TouchEventType type, const std::string& /*text*/) {
    executeWhenEnded(type, ProtocolHandler::SoundToggle);
}

void ParentPageLayer::musicSettingCallback(Object* /*sender*/, TouchEventType type, const std::string& /*text*/) {
    executeWhenEnded(type, ProtocolHandler::MusicToggle);
}

void ParentPageLayer::rateUs() {
    Utilities::showRateusDialog();
}

void ParentPageLayer::shareOnSocialMedia() {
    // The qualifier is needed: the bare name would find this method and call it without end.
    Utilities::shareOnSocialMedia();
}

// The headers of layouts 2 to 5 lead here, to the page before. The button of the default layout
// goes to the home page instead.
void ParentPageLayer::navigateCallback() {
    Navigator::navigateBack();
}

void ParentPageLayer::navigateToHome() {
    Navigator::navigateToHome();
}

void ParentPageLayer::navigateToUri(const std::string& uri) {
    Navigator::navigateToUri(uri);
}

}  // namespace ZanuApp::Common
