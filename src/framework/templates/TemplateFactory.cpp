/*
 * Picks the builder for an item by its template name and runs it. Load searches one fixed table,
 * and loadAll calls it for a whole list and drops the items that give no node. The two cluster
 * wrappers are built here as well, by one function template that differs only in the controller it
 * uses.
 */
#include "framework/templates/TemplateFactory.h"

#include <array>

#include "engine/render/ColorLayer.h"
#include "framework/controllers/ClusterControlV2.h"
#include "framework/schema/TemplateNames.h"
#include "ui/div.h"

namespace ZanuApp::Controls::TemplateFactory {
namespace {

using Engine::Node;
using Schema::Item;
namespace Names = Schema::TemplateNames;

struct Builder {
    std::string_view name;
    Node* (*build)(const Item& item);
};

// A template can be reached through Load only if it has a row here. The search runs from the top,
// so of two rows with the same name the first would win.
constexpr std::array kBuilders{
    Builder{Names::kLargeImageTile, Load_LargeImgTileTemplate},
    Builder{Names::kSmallTile, Load_SmallTileTemplateV2},
    Builder{Names::kModuleTileV2, Load_HomePageModuletileV2},
    Builder{Names::kMoreTile, Load_MoreButtonTileTemplateV5},
    Builder{Names::kAbsolutePositionTile, Load_AbsolutePositionTemplate},
    Builder{Names::kWideHeader, Load_WideHeaderTemplate},
    Builder{Names::kGenericChartTile, Load_GenericChartTemplate},
    Builder{Names::kAlphabetChartTile, Load_AlphabetChartTemplate},
    Builder{Names::kNumberChartTile, Load_NumberChartTemplate},
    Builder{Names::kNumberCard, Load_NumbersBigObjectTemplate},
    Builder{Names::kAlphabetCard, Load_AlphabetBigObjectTemplate},
    Builder{Names::kAdTile, Load_AdTile300x250Template},
    Builder{Names::kClusterWrapper, Load_ClusterWrapperTemplate},
    Builder{Names::kClusterWrapperV2, Load_ClusterWrapperTemplateV2},
};

/// The cluster's nodes need nothing of their controller once they are built.
template <class Control>
Node* wrapCluster(const Item& item) {
    // The controller is a temporary and is gone at the end of this statement, while the nodes it
    // returned live on.
    Node* const cluster = Control().fetchAndRender(item->record<Schema::ClusterEntrySchema>());
    Node* const box = div::create(cluster->contentSize());
    // The box is as large as the cluster and gives the list a node that is placed by its bottom
    // left corner like the other tiles.
    box->setAnchorPoint(Engine::kAnchorBottomLeft);
    box->addChild(cluster);
    return box;
}

}  // namespace

Node* Load(const Item& item) {
    for (const auto& [name, build] : kBuilders) {
        // A null item matches no row and so ends in the null result below, like an unknown name.
        if (item && item->templateName == name) {
            return build(item);
        }
    }
    return nullptr;
}

Node* Load(const std::string& /*name*/) {
    return nullptr;
}

std::vector<Node*> loadAll(const Schema::Items& items) {
    std::vector<Node*> nodes;
    for (const Item& item : items) {
        // Skipped items leave no hole, so positions in the result can differ from those in the
        // list: if the second of three items has no builder, the third one's node is at index 1.
        if (Node* const node = Load(item)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

Node* Load_AdTile300x250Template(const Item& /*item*/) {
    return Engine::ColorLayer::create();
}

Node* Load_ClusterWrapperTemplate(const Item& item) {
    return wrapCluster<ClusterControl>(item);
}

Node* Load_ClusterWrapperTemplateV2(const Item& item) {
    return wrapCluster<ClusterControlV2>(item);
}

}  // namespace ZanuApp::Controls::TemplateFactory
