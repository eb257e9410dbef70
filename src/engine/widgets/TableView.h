#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace Engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index) = 0;
    /// A new node, which the table places by its bottom left corner. Null leaves the cell empty.
    virtual Node* tableCellAtIndex(TableView* table, std::size_t index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, Node* cell) = 0;
};

/// A scroll view of cells, from left to right or from the top down. Only the cells in view exist.
class TableView : public ScrollView {
public:
    /// The source must last as long as the table is used. The table is empty until `reloadData`.
    static TableView* create(TableViewDataSource& source, Size viewSize, ScrollDirection direction);
    TableView(TableViewDataSource& source, Size viewSize, ScrollDirection direction);

    void setDelegate(TableViewDelegate* delegate);

    /// Measures every cell anew, and builds those in view.
    void reloadData();

    /// Null for a cell that is out of view.
    Node* cellAtIndex(std::size_t index) const;

protected:
    void didScroll() override;
    void didTap(Vec2 location) override;

private:
    /// How far a point of the container lies from the table's first edge.
    float distanceFromStart(Vec2 point) const;
    void buildCell(std::size_t index);

    TableViewDataSource& source_;
    TableViewDelegate* delegate_ = nullptr;
    /// Where each cell starts, and last where the table ends.
    std::vector<float> edges_{0};
    std::map<std::size_t, Ptr<Node>> cells_;
};

}  // namespace Engine
