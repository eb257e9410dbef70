#pragma once

#include <span>

#include "framework/blocks/ViewBlock.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// As wide as the screen: the first item is the header, and the rest stand in rows below it. The second item's size
/// decides how many rows and columns there are.
class ChartViewBlock : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
    Node* render(const Schema::ListViewData& list);

private:
    void addRows(std::span<Node* const> cells, int columns, float top);
};

}  // namespace ZanuApp::Controls
