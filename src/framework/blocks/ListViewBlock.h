#pragma once

#include "framework/blocks/ViewBlock.h"
#include "framework/lists/TableViewLayer.h"

namespace ZanuApp::Controls {

/// A list that scrolls sideways. What it answers is a new `TableViewLayer`, and not its own layer.
class ListViewBlock : public ViewBlock {
public:
    explicit ListViewBlock(Engine::ScrollDirection direction = Engine::ScrollDirection::Horizontal)
        : direction_(direction) {}

    Node* render(const Storage::AnyObject& data) override { return renderAs<Schema::ListViewData>(*this, data); }

    Node* render(const Schema::ListViewData& list) {
        TableViewLayer* const host = TableViewLayer::create(direction_);
        host->render(list);
        return host;
    }

private:
    Engine::ScrollDirection direction_;
};

}  // namespace ZanuApp::Controls
