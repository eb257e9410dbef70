/*
 * Builds the whole page in one call: view and model, page file, published root node, and last the
 * children's nodes inside that root.
 */
#include "framework/controllers/PageController.h"

#include "framework/controllers/PanelController.h"
#include "framework/views/PageView.h"
#include "shell/PlatformServices.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Controls {

bool PageController::initialize() {
    TilePictures pictures;
    // Lives until the function returns, so it spans every render below.
    const TilePictures::Building building(pictures);
    use<PageView, PageModelBase>(PageModelBase::processPageDataSchema);
    addChild(std::make_unique<PanelController>());
    // Only the new controller is initialized here. One added earlier needs its view already, or
    // `render` answers null.
    children_.back()->initialize();

    const Storage::AnyObject answer = fetchPage();
    auto* const context = Services::PlatformServices::getInstance();
    context->rootNode = render(answer);
    context->pageId = pageId();

    const auto page = answer.as<Schema::PageDataSchema>();
    for (const auto& child : children_) {
        node()->addChild(child->render(page ? page->panel : nullptr));
    }
    return true;
}

}  // namespace ZanuApp::Controls
