/*
 * Turns page names into nodes through one table, which serves both registration and creation.
 * Registration hands the same function, createNode, to the big factory under each name in the
 * table. When called, createNode finds the row for the name and passes the uri to that row's
 * function, which may ignore it.
 */
#include "shell/startup/TintWellFactory.h"

#include <algorithm>
#include <array>

#include "coloring/page/ColoringPageScene.h"
#include "coloring/panorama/PanoramaPageLayer.h"
#include "pages/parents/ParentPageLayer.h"
#include "pages/piano/HomePageLayer.h"
#include "shell/BigFactory.h"
#include "shell/PageName.h"
#include "shell/scenes/HomePageScene.h"
#include "shell/scenes/PageScene.h"

namespace ZanuApp::Common::TintWellFactory {
namespace {

using Engine::Node;

constexpr const char* kHomeLayerName = "TintWell.HomePageLayer";

// Stands in the table for names that are registered but build no page, so asking for one gives
// null, as an unknown name does.
Node* nothing(const std::string& /*uri*/) {
    return nullptr;
}

Node* homeLayer(const std::string& /*uri*/) {
    return ZanuApp::Page::HomePageLayer::create();
}

Node* homePage(const std::string& uri) {
    // The scene gets the name of its layer, not the layer itself.
    return Scenes::HomePageScene::createWithUri(kHomeLayerName, uri);
}

Node* parentsPage(const std::string& /*uri*/) {
    return PageScene::createHolding(ParentPageLayer::create());
}

Node* panoramaPage(const std::string& uri) {
    return PageScene::createHolding(ZanuApp::Page::PanoramaPageLayer::create(uri));
}

Node* coloringPage(const std::string& uri) {
    return Scenes::ColoringPageScene::createWithUri(uri);
}

struct Page {
    const char* name;
    Node* (*create)(const std::string& uri);
};

constexpr std::array kPages{
    Page{kHomeLayerName, homeLayer},
    Page{"TintWell.SelectionPageLayer", nothing},
    Page{"TintWell.PanoramaPageLayer", panoramaPage},
    Page{"TintWell.TintWellPageLayer", coloringPage},
    Page{"TintWell.HomeTilesListViewBlock", nothing},
    Page{"TintWell.SelectionTilesListViewBlock", nothing},
    Page{"ParentPageLayer", parentsPage},
    Page{PageName::HomePage, homePage},
    Page{"alphabetCatagoryPage", nothing},
};

}  // namespace

void registerWithBigFactory() {
    for (const Page& page : kPages) {
        BigFactory::registerwithFactory(page.name, createNode);
    }
}

Node* createNode(const std::string& name, const std::string& uri) {
    // The name is a std::string, so it is compared with each row by its text and not by pointer.
    // The first match wins.
    const auto* const page = std::ranges::find(kPages, name, &Page::name);
    return page == kPages.end() ? nullptr : page->create(uri);
}

}  // namespace ZanuApp::Common::TintWellFactory
