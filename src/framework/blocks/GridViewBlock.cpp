/*
 * Fills columns of a fixed height, taken from a style class, with tiles of any size. `corner`
 * carries the place of the next tile from one pass to the next.
 */
#include "framework/blocks/GridViewBlock.h"

#include <cmath>

#include "framework/style/CssClassFactory.h"
#include "framework/templates/TemplateFactory.h"

namespace ZanuApp::Controls {
namespace {

constexpr float kGap = 2;

}  // namespace

Engine::Node* GridViewBlock::render(const Storage::AnyObject& data) {
    paintWhite(Engine::kOpaque);
    return renderAs<Schema::ListViewData>(*this, data);
}

Engine::Node* GridViewBlock::render(const Schema::ListViewData& list) {
    const float height = CssClassFactory::GetCssClass(StyleClasses::kList).size().height;
    Engine::Vec2 corner{0, height};
    float width = 0;
    for (Node* tile : TemplateFactory::loadAll(list.items)) {
        addChild(tile);
        // True only if the style gives no height, since a full column resets `corner`. The tiles
        // then stay where they are.
        if (corner.y <= 0) {
            continue;
        }
        corner.y -= tile->contentSize().height + kGap;
        tile->setPosition(corner);
        width = std::trunc(corner.x + tile->contentSize().width + kGap);
        // In a height of 300, two tiles of 148 bring `corner.y` to 150 and then 0, so the third
        // starts a new column.
        if (corner.y <= kGap) {
            corner = {width, height};
        }
    }
    setContentSize({width, height});
    return this;
}

}  // namespace ZanuApp::Controls
