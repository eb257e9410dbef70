/*
 * Lays out a list as a header above rows of cells, working in coordinates that grow upward. The
 * height of all rows is reckoned first, because the header stands on top of them; `addRows` then
 * fills the space from the header down.
 */
#include "framework/blocks/ChartViewBlock.h"

#include <cmath>

#include "core/util/Screen.h"
#include "framework/templates/TemplateFactory.h"

namespace ZanuApp::Controls {
namespace {

constexpr float kSideMargins = 40;
constexpr float kRowStart = 35;
constexpr float kBottomMargin = 20;
constexpr float kGap = 5;

/// `items` counts the header too, which takes no place in a row.
int rowsFor(int items, int columns) {
    if (items < 2) {
        return 0;
    }
    // With three columns, 7 items leave a remainder of 1, the header alone, so two rows hold the
    // six cells. With 8 the remainder is 2 and a third row opens.
    return columns > 0 ? items / columns + (items % columns > 1 ? 1 : 0) : 1;
}

}  // namespace

Engine::Node* ChartViewBlock::render(const Storage::AnyObject& data) {
    paintWhite(Engine::kOpaque);
    return renderAs<Schema::ListViewData>(*this, data);
}

Engine::Node* ChartViewBlock::render(const Schema::ListViewData& list) {
    const float width = Common::Utilities::getVisibleSize().width;
    const std::vector<Node*> nodes = TemplateFactory::loadAll(list.items);
    if (nodes.empty()) {
        setContentSize({std::trunc(width), 0});
        return this;
    }
    Node* const header = nodes.front();
    const Engine::Size cell = nodes.size() > 1 ? nodes[1]->contentSize() : Engine::Size{};
    const int columns = cell.width > 0 ? static_cast<int>((width - kSideMargins) / cell.width) : 0;
    const float belowHeader = (cell.height + kGap) * rowsFor(static_cast<int>(nodes.size()), columns) + kBottomMargin;

    header->setPosition({0, belowHeader});
    addChild(header);
    if (columns > 0) {
        // `addRows` takes the gap off again, so the first row stands exactly one cell height below
        // the header's lower edge. Two rows of height 100 put that edge at 230 and the rows at 130
        // and 25. The check on `columns` also keeps the remainder in `addRows` from dividing by
        // zero.
        addRows(std::span(nodes).subspan(1), columns, belowHeader + kGap);
    }
    setContentSize({std::trunc(width), belowHeader + header->contentSize().height});
    return this;
}

void ChartViewBlock::addRows(std::span<Node* const> cells, int columns, float top) {
    float x = kRowStart;
    int placed = 0;
    for (Node* cell : cells) {
        const auto [width, height] = cell->contentSize();
        cell->setPosition({x, top - (height + kGap)});
        addChild(cell);
        x += width + kGap;
        if (++placed % columns == 0) {
            x = kRowStart;
            top -= std::trunc(height + kGap);
        }
    }
}

}  // namespace ZanuApp::Controls
