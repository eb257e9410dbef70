#pragma once

#include "engine/render/ColorLayer.h"
#include "engine/widgets/TableView.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// Hosts a list in a scrolling table, which builds each tile as it comes into view. Building is the costly step, so an
/// item is measured once and remembers its cell's size. An item that gives no node takes no room.
class TableViewLayer : public Engine::ColorLayer, public Engine::TableViewDataSource, public Engine::TableViewDelegate {
public:
    static TableViewLayer* create(Engine::ScrollDirection direction);
    explicit TableViewLayer(Engine::ScrollDirection direction) : direction_(direction) {}
    ~TableViewLayer() override;
    bool init();

    /// Takes the frame that the list's layout names, and fills it with a new table in place of any earlier one.
    Engine::TableView* render(const Schema::ListViewData& list);

    virtual Engine::ScrollDirection getScrollDirection() const { return direction_; }

    std::size_t numberOfCellsInTableView(Engine::TableView* /*table*/) override { return items_.size(); }
    Engine::Size tableCellSizeForIndex(Engine::TableView* table, std::size_t index) override;
    Node* tableCellAtIndex(Engine::TableView* table, std::size_t index) override;

    // The tiles hear their own taps.
    void tableCellTouched(Engine::TableView* /*table*/, Node* /*cell*/) override {}
    void scrollViewDidScroll(Engine::ScrollView* /*view*/) override {}
    virtual void scrollViewDidZoom(Engine::ScrollView* /*view*/) {}

private:
    bool isHorizontal() const { return direction_ == Engine::ScrollDirection::Horizontal; }
    Engine::Size cellSizeAround(const Node* tile, std::size_t index) const;
    void dropCachedNodes();

    Engine::ScrollDirection direction_;
    Schema::Items items_;
};

}  // namespace ZanuApp::Controls
