/*
 * Feeds a scrolling table from a list's items. `render` must set `items_` before the table
 * reloads, since the data source methods index into it. Measuring loads a tile and stores the
 * cell's size on the item; for a list of one it also leaves the tile there, and `tableCellAtIndex`
 * picks it up instead of loading a second.
 */
#include "framework/lists/TableViewLayer.h"

#include <algorithm>

#include "framework/lists/ListHosts.h"
#include "framework/style/CssClassFactory.h"
#include "framework/templates/TemplateFactory.h"

namespace ZanuApp::Controls {

using Engine::Size;
using Engine::TableView;

TableViewLayer* TableViewLayer::create(Engine::ScrollDirection direction) {
    return Engine::makePooled<TableViewLayer>(direction);
}

TableViewLayer::~TableViewLayer() {
    dropCachedNodes();
}

bool TableViewLayer::init() {
    setColor(Engine::kWhite);
    setOpacity(0);
    return true;
}

TableView* TableViewLayer::render(const Schema::ListViewData& list) {
    removeChildByTag(ListHosts::kScrollViewTag);
    // Must run before `items_` is replaced, as the old tiles are reached through the old items.
    dropCachedNodes();
    items_ = list.items;

    const CssClass frame = CssClassFactory::frameOf(list);
    setContentSize(frame.size());
    setPosition(frame.position());

    TableView* const table = TableView::create(*this, frame.size(), direction_);
    table->setDelegate(this);
    table->setBounceEnabled(true);
    addChild(table, 0, ListHosts::kScrollViewTag);
    table->reloadData();
    return table;
}

Size TableViewLayer::tableCellSizeForIndex(TableView* /*table*/, std::size_t index) {
    const Schema::Item& item = items_[index];
    // Zero in either field means not measured, so an item whose cell has no width or height is
    // loaded again at each call.
    if (item->cachedWidth != 0 && item->cachedHeight != 0) {
        return {static_cast<float>(item->cachedWidth), static_cast<float>(item->cachedHeight)};
    }
    Node* const tile = TemplateFactory::Load(item);
    if (items_.size() == 1) {
        item->cachedNode = tile;
    }
    const Size size = cellSizeAround(tile, index);
    item->cachedWidth = static_cast<int>(size.width);
    item->cachedHeight = static_cast<int>(size.height);
    return size;
}

Engine::Node* TableViewLayer::tableCellAtIndex(TableView* /*table*/, std::size_t index) {
    const Schema::Item& item = items_[index];
    // Taking the tile off the item breaks the ring of ownership between them, and the local
    // pointer holds the tile until the cell does.
    const Engine::Ptr<Node> cached = std::exchange(item->cachedNode, nullptr);
    Node* const cell = Node::create();
    if (Node* const tile = cached ? cached.get() : TemplateFactory::Load(item)) {
        cell->addChild(tile, 0, ListHosts::kFirstTileTag + static_cast<int>(index));
        if (isHorizontal() && index == 0) {
            tile->setPosition({ListHosts::kLeftMargin, 0});
        }
    }
    return cell;
}

Size TableViewLayer::cellSizeAround(const Node* tile, std::size_t index) const {
    Size size = tile ? tile->contentSize() : Size{};
    if (!isHorizontal()) {
        return size;
    }
    const CssClass box = CssClassFactory::GetCssClass(tile).value_or(CssClass{});
    size.height += box.marginTop + box.marginBottom;
    // With spacing 10 and tiles 100 wide, a middle cell is 110 wide and the last 120. A lone tile
    // counts as first, so it gets the inset and a single spacing.
    size.width += box.spacing;
    if (index == 0) {
        // The first tile is indented whatever its class, and must not reach into the second cell.
        size.width += std::max(static_cast<float>(box.leadingInset), ListHosts::kLeftMargin);
    } else if (index + 1 == items_.size()) {
        size.width += box.spacing;
    }
    return size;
}

void TableViewLayer::dropCachedNodes() {
    for (const Schema::Item& item : items_) {
        item->cachedNode = nullptr;
    }
}

}  // namespace ZanuApp::Controls
