#pragma once

#include <string>

#include "adverts/PageAd.h"
#include "engine/render/ColorLayer.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/div.h"

namespace ZanuApp::Common {

/// The settings behind the parental gate: the sound and music switches, rating, and a way back. On entry it takes the
/// layout of the running app, one of five.
class ParentPageLayer : public Engine::ColorLayer {
public:
    static constexpr const char* parents_control_page_top_ad_id = AdIds::kParentsControlTop;
    static constexpr const char* panel_ad_id = AdIds::kPanelLeft;

    static ParentPageLayer* create() { return Engine::makePooled<ParentPageLayer>(); }
    ~ParentPageLayer() override { disposeAds(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The ad slots

    void createAds();
    void showAds();
    void disposeAds();

    // What the controls do

    void soundSettingCallback(Object* sender, Engine::TouchEventType type, const std::string& text);
    void musicSettingCallback(Object* sender, Engine::TouchEventType type, const std::string& text);
    void rateUs();
    void shareOnSocialMedia();
    void navigateCallback();
    void navigateToHome();
    void navigateToUri(const std::string& uri);

    // The layouts. Each fills the page box that entry has made.

    /// A grid of round buttons between a header and a footer.
    void loadUIV2();
    void loadHeaderV2();
    void loadFooterV2();
    void loadMenuV2();

    /// The same with a header of its own.
    void loadUIV3();
    void loadHeaderV3();
    void loadFooterV3();
    void loadMenuV3() { loadMenuV2(); }

    /// The grid under the piano's header.
    void loadUIV4();
    void loadHeaderV4();
    void loadMenuV4();

    /// A panel of captioned sliders.
    void loadUIV5();
    void loadHeaderV5();
    void loadFooterV5() {}
    void loadMenuV5();

    /// A board with a home button, for every other app.
    void loadUI();
    Controls::div* createMenu();

private:
    void loadLayout();
    void loadGridMenu(const std::string& imageFolder);
    /// Two by two cells: the switches above, and rating below on the left.
    Controls::div* createGrid(Engine::Size cell, Node* soundSwitch, Node* musicSwitch, const std::string& rateImage);
    Controls::div* createOptions(Engine::Size size);
    Controls::div* createLinks(Engine::Size size);
    Controls::ToggleButton* createSoundSwitch(const std::string& onImage, const std::string& offImage);
    Controls::ToggleButton* createMusicSwitch(const std::string& onImage, const std::string& offImage);

    PageAd topAd_;
    PageAd panelAd_;
    Controls::div* root_ = nullptr;
};

}  // namespace ZanuApp::Common
