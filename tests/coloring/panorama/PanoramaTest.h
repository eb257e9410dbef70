#pragma once

#include "coloring/panorama/PanoramaPageLayer.h"
#include "core/util/Screen.h"
#include "engine/render/TextureCache.h"
#include "support/app/AppTest.h"

/// Adds the steps of a visit to a panorama to one of the app's fixtures.
template <class Fixture>
class PanoramaTest : public Fixture {
protected:
    static constexpr const char* kShipped = "SnuggleBeastCatagoryPano";

    static std::string addressOfPanorama(const std::string& id) {
        return Fixture::addressOf("TintWell.PanoramaPageLayer&panoId=" + id);
    }

    void openPanorama(const std::string& id = kShipped) {
        this->open(addressOfPanorama(id));
        this->finishLoads();
    }

    ZanuApp::Page::PanoramaPageLayer* page() { return this->template find<ZanuApp::Page::PanoramaPageLayer>(); }

    /// Brings the node as near to the middle of the screen as the ends allow.
    Engine::Node* reveal(Engine::Node* node) {
        page()->movePanoramaBy(ZanuApp::Common::Utilities::getWinCenter().x - Fixture::centreOf(node).x);
        return node;
    }
};
