/*
 * Shows a long row of cells while holding only those in view. `reloadData` turns the source's
 * sizes into edges and resizes the container, which sets the offset and so reaches `didScroll`,
 * the place where cells are built and dropped. Distances are measured from the left or top end,
 * though the container's y axis runs upwards.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace Engine {

TableView* TableView::create(TableViewDataSource& source, Size viewSize, ScrollDirection direction) {
    return makePooled<TableView>(source, viewSize, direction);
}

TableView::TableView(TableViewDataSource& source, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction), source_(source) {}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    // Each class keeps its own pointer: the base reports scrolling through its one, this class
    // reports taps.
    ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
    container()->removeAllChildren();
    cells_.clear();
    edges_ = {0};
    const std::size_t count = source_.numberOfCellsInTableView(this);
    for (std::size_t index = 0; index < count; ++index) {
        // Sizes 40 and 60 give the edges 0, 40 and 100. A negative size counts as 0, which keeps
        // the edges sorted for the search in `didTap`.
        edges_.push_back(edges_.back() + std::max(along(source_.tableCellSizeForIndex(this, index)), 0.0F));
    }
    setContainerSize(direction() == ScrollDirection::Horizontal ? Size{edges_.back(), 0} : Size{0, edges_.back()});
}

Node* TableView::cellAtIndex(std::size_t index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

float TableView::distanceFromStart(Vec2 point) const {
    return direction() == ScrollDirection::Horizontal ? point.x : container()->contentSize().height - point.y;
}

void TableView::didScroll() {
    // The view's top left corner, in the container's space. With a view 100 high and a container
    // of 300 at -200, its y is 300 and the distance 0.
    const float viewStart = distanceFromStart(Vec2{0, contentSize().height} - contentOffset());
    const float viewEnd = viewStart + along(contentSize());
    for (std::size_t index = 0; index + 1 < edges_.size(); ++index) {
        const bool inView = edges_[index] < viewEnd && edges_[index + 1] > viewStart;
        // Looks for the entry, not the node, so that a source that gave null is not asked again
        // while the cell stays in view.
        if (inView && !cells_.contains(index)) {
            buildCell(index);
        } else if (!inView) {
            container()->removeChild(cellAtIndex(index));
            cells_.erase(index);
        }
    }
    ScrollView::didScroll();
}

void TableView::buildCell(std::size_t index) {
    Node* cell = source_.tableCellAtIndex(this, index);
    cells_[index] = cell;
    if (cell) {
        cell->setAnchorPoint(kAnchorBottomLeft);
        cell->setPosition(direction() == ScrollDirection::Horizontal
                              ? Vec2{edges_[index], 0}
                              : Vec2{0, container()->contentSize().height - edges_[index + 1]});
        container()->addChild(cell);
    }
}

void TableView::didTap(Vec2 location) {
    const auto nextEdge =
        std::ranges::upper_bound(edges_, distanceFromStart(container()->convertToNodeSpace(location)));
    // The cell starts at the last edge not past the point: with edges 0, 40 and 100, a tap at 50
    // finds edge 2 and so cell 1. Beyond either end the index matches no cell, even where -1 wraps
    // round.
    if (Node* cell = cellAtIndex(nextEdge - edges_.begin() - 1); cell && delegate_) {
        delegate_->tableCellTouched(this, cell);
    }
}

}  // namespace Engine
