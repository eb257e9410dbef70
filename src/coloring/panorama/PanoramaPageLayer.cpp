#include "coloring/panorama/PanoramaPageLayer.h"

#include "core/AppManager.h"
#include "core/util/FileUtils.h"
#include "core/util/Url.h"
#include "engine/io/LookingUpOnce.h"
#include "engine/render/TextureCache.h"
#include "shell/Navigator.h"
#include "ui/layout/Boxes.h"
#include "ui/layout/PageStrips.h"
#include "ui/sprites/AsyncSprite.h"

namespace ZanuApp::Page {
namespace {

constexpr Engine::Color3 kPageColor{238, 238, 238};
/// This panorama's pictures stay loaded when it is left.
constexpr std::string_view kAlphabetPanorama = "TintWellAlplabetsCatagoryPano";

/// A page that turns into another panorama outlives that one's entry, and must then leave its loads alone.
const PanoramaPageLayer* lastEntered = nullptr;

std::string panoramaIdIn(const std::string& address) {
    return Common::Url::getParam(address, "panoId");
}

/// None for an id that would lead out of the folder, which then opens as an empty page.
std::string panoramaFileOf(const std::string& address) {
    const std::string id = panoramaIdIn(address);
    return Common::FileUtils::isPlainId(id) ? "json/" + Services::AppManager::appName() + "/pages/" + id + ".json" : "";
}

}  // namespace

PanoramaPageLayer::PanoramaPageLayer(const std::string& address)
    : HorizontalPanoramaLayer(panoramaIdIn(address), panoramaFileOf(address)) {
    HorizontalPanoramaLayer::setColor(kPageColor);
}

PanoramaPageLayer::~PanoramaPageLayer() {
    Engine::TextureCache& textures = Engine::TextureCache::get();
    if (lastEntered == this) {
        lastEntered = nullptr;
        ++Controls::AsyncSprite::asyncInitCallbackIndex;
        textures.cancelBackgroundLoads();
    }
    if (panoramaId() != kAlphabetPanorama) {
        // Tiles name the same few pictures many times over
        const Engine::Files::LookingUpOnce lookingUp;
        for (const std::string& path : tileImagePaths()) {
            textures.remove(path);
        }
        for (const std::string& path : tilePictures().files()) {
            textures.remove(path);
        }
    }
}

void PanoramaPageLayer::onEnter() {
    lastEntered = this;
    if (isBuilt()) {
        HorizontalPanoramaLayer::onEnter();
        return;
    }
    pageContainer_ = Controls::addPageBox(this, Controls::kPageBackground);
    HorizontalPanoramaLayer::onEnter();
    loadHeader();
    loadFooter();
    createAd();
    showAd();
}

void PanoramaPageLayer::loadHeader() {
    Controls::addPageHeader(pageContainer_, {}, navigateCallback);
}

void PanoramaPageLayer::loadFooter() {
    Controls::addPageFooter(pageContainer_);
}

void PanoramaPageLayer::createAd() {
    panelAd_.create(*this, panel_ad_id);
}

void PanoramaPageLayer::navigateToHome() {
    Services::Navigator::navigateToHome();
}

}  // namespace ZanuApp::Page
