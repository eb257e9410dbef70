/*
 * Lines up a list's tiles in a new horizontal scroll view, which becomes a child of this layer.
 * The layer itself moves to the list's frame, so the tiles' positions count from the scroll
 * container.
 */
#include "framework/lists/ScrollviewLayer.h"

#include <cmath>

#include "core/util/Screen.h"
#include "framework/lists/ListHosts.h"
#include "framework/style/CssClassFactory.h"
#include "framework/templates/TemplateFactory.h"

namespace ZanuApp::Controls {
namespace {

constexpr float kHeight = 238;
constexpr float kGap = 30;

}  // namespace

Engine::ScrollView* ScrollviewLayer::render(const Schema::ListViewData& list) {
    setPosition(CssClassFactory::frameOf(list).position());
    auto* const view = Engine::ScrollView::create({Common::Utilities::getVisibleSize().width, kHeight},
                                                  Engine::ScrollDirection::Horizontal);
    float x = ListHosts::kLeftMargin;
    for (Node* tile : TemplateFactory::loadAll(list.items)) {
        tile->setPosition({x, 0});
        view->container()->addChild(tile);
        // A first tile 200 wide puts the second at 276, which is 46 + 200 + 30.
        x = std::trunc(x + tile->contentSize().width + kGap);
    }
    // `x` already includes the gap after the last tile, so the content ends with that space.
    view->setContainerSize({x, kHeight});
    view->setBounceEnabled(true);
    view->setDelegate(this);
    addChild(view, 0, ListHosts::kScrollViewTag);
    return view;
}

}  // namespace ZanuApp::Controls
