#pragma once

#include "framework/blocks/ViewBlock.h"
#include "framework/templates/TemplateFactory.h"

namespace ZanuApp::Controls {

/// Holds a list's tiles where they stand, and keeps its own size and colour.
class FluidListViewBlock : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override { return renderAs<Schema::ListViewData>(*this, data); }

    Node* render(const Schema::ListViewData& list) {
        for (Node* tile : TemplateFactory::loadAll(list.items)) {
            addChild(tile);
        }
        return this;
    }
};

}  // namespace ZanuApp::Controls
