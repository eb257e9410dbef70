/*
 * Puts all of a record's tiles into one white layer and sizes that layer from a style class,
 * whatever the tiles themselves measure.
 */
#include "framework/blocks/AbsolutePositionViewBlock.h"

#include "framework/style/CssClassFactory.h"
#include "framework/templates/TemplateFactory.h"

namespace ZanuApp::Controls {

Engine::Node* AbsolutePositionViewBlock::render(const Storage::AnyObject& data) {
    paintWhite(Engine::kOpaque);
    return renderAs<Schema::AbsolutePositionViewBlockSchema>(*this, data);
}

Engine::Node* AbsolutePositionViewBlock::render(const Schema::AbsolutePositionViewBlockSchema& block) {
    for (Node* tile : TemplateFactory::loadAll(block.items)) {
        addChild(tile);
    }
    const CssClass box = CssClassFactory::GetCssClass(StyleClasses::kCountItems);
    // Spacing and leading inset are summed once and added to both dimensions: 10 and 5 make the
    // box 15 wider and 15 higher.
    const auto margins = static_cast<float>(box.spacing + box.leadingInset);
    setContentSize({box.size().width + margins, box.size().height + margins});
    return this;
}

}  // namespace ZanuApp::Controls
