#pragma once

#include <string>

#include "adverts/AdIds.h"
#include "adverts/PageAd.h"
#include "coloring/panorama/HorizontalPanoramaLayer.h"

namespace ZanuApp::Page {

/// The page that shows the panorama named by its address's "panoId", with a background, a header, a footer and an ad.
class PanoramaPageLayer : public Common::HorizontalPanoramaLayer {
public:
    static constexpr const char* panel_ad_id = Common::AdIds::kPanelLeft;

    static PanoramaPageLayer* create(const std::string& address) {
        return Engine::makePooled<PanoramaPageLayer>(address);
    }
    explicit PanoramaPageLayer(const std::string& address = "");
    ~PanoramaPageLayer() override;

    void onEnter() override;
    // Both fill the page box that entry has made.
    void loadHeader();
    void loadFooter();

    void createAd();
    void showAd() const { panelAd_.show(); }
    void disposeAd() { panelAd_.dispose(); }

    static void navigateToHome();

private:
    Common::PageAd panelAd_;
    Controls::div* pageContainer_ = nullptr;
};

}  // namespace ZanuApp::Page
