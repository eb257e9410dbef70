/*
 * Turns the clusters of a panel record into a list of cluster wrapper items and lets a list block
 * render it. The caller passes the block and the layout class, which is how VerticalPanelView
 * reuses addClusters for another direction.
 */
#include "framework/views/PanelView.h"

#include "framework/blocks/ListViewBlock.h"
#include "framework/schema/TemplateNames.h"
#include "framework/style/StyleClasses.h"

namespace ZanuApp::Controls {
namespace {

constexpr const char* kClusterColor = "00ff0d";

}  // namespace

Engine::Node* PanelView::render(const Storage::AnyObject& data) {
    addClusters(data, StyleClasses::kPanel, *Engine::makePooled<ListViewBlock>());
    return paintWhite(0);
}

void PanelView::addClusters(const Storage::AnyObject& data, const char* layout, IViewBlock& listBlock) {
    const auto panel = data.as<Schema::PanelDataSchema>();
    // Data of another type adds no list, and render still paints the page.
    if (!panel) {
        return;
    }
    const auto list = std::make_shared<Schema::ListViewData>();
    list->attributes[Schema::ListViewData::kLayout] = layout;
    for (const Schema::ClusterEntrySchema& cluster : panel->clusters) {
        // The entry is a copy, so setting the colour leaves the page's own data as it was.
        const auto entry = std::make_shared<Schema::ClusterEntrySchema>(cluster);
        entry->color = kClusterColor;
        list->items.push_back(Schema::makeItem(Schema::TemplateNames::kClusterWrapper, entry));
    }
    addChild(listBlock.render(list));
}

}  // namespace ZanuApp::Controls
