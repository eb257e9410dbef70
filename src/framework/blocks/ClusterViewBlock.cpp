/*
 * Turns each description in a cluster record into a block, has the block render its data, and adds
 * the resulting node to this layer. A description that yields no block or no node is skipped and
 * adds nothing to the size.
 */
#include "framework/blocks/ClusterViewBlock.h"

#include <cmath>

#include "framework/blocks/ChartViewBlock.h"
#include "framework/blocks/GridViewBlock.h"
#include "framework/schema/ViewBlockKinds.h"
#include "shell/BigFactory.h"

namespace ZanuApp::Controls {
namespace {

namespace Kinds = Schema::ViewBlockKinds;

IViewBlock* createBlock(std::string_view kind) {
    if (kind == Kinds::kChart) {
        return Engine::makePooled<ChartViewBlock>();
    }
    if (kind == Kinds::kGrid) {
        return Engine::makePooled<GridViewBlock>();
    }
    // The cast gives null both when the factory makes nothing and when its node is not a view
    // block.
    return dynamic_cast<IViewBlock*>(Common::BigFactory::createNode("TintWell." + std::string(kind), ""));
}

}  // namespace

Engine::Node* ClusterViewBlock::render(const Storage::AnyObject& data) {
    Engine::Size total;
    if (const auto cluster = data.as<Schema::ClusterDataSchema>()) {
        for (const Schema::ViewBlockDataSchema& description : cluster->viewBlocks) {
            IViewBlock* const block = createBlock(Kinds::kindOf(description.type));
            if (Node* const node = block ? block->render(description.data) : nullptr) {
                // The answered node is added, not the block, since a block such as `ListViewBlock`
                // answers a different node.
                addChild(node);
                const auto [width, height] = node->contentSize();
                // Width and height both add up: 300 by 200 and 200 by 100 make 500 by 300.
                total = {std::trunc(total.width + width), std::trunc(total.height + height)};
            }
        }
    }
    setContentSize(total);
    return paintWhite(0);
}

}  // namespace ZanuApp::Controls
