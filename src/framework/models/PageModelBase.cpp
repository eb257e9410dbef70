/*
 * Reads page files into records: a page with its title and cluster paths, or a rhyme page with its
 * music and picture. To decide how many clusters a page keeps, it fetches their records through
 * `ClusterModelBase` and counts their items, but the page stores only the paths.
 */
#include "framework/models/PageModelBase.h"

#include "core/data/CSJsonDictionary.h"
#include "core/util/Lists.h"
#include "framework/models/ClusterModelBase.h"

namespace ZanuApp::Controls {
namespace {

using Services::CSJsonDictionary;

/// What the cluster that the entry names takes of `PanelDataSchema::kMostTiles`. Its record stays in the cache for
/// the cluster's view.
std::size_t tilesOf(const CSJsonDictionary& entry) {
    const auto cluster = ClusterModelBase().fetchData({.localPath = entry.getString()}).as<Schema::ClusterDataSchema>();
    // The cluster counts for itself even when its file gives no record, so a long list of bad
    // paths still meets the limit.
    std::size_t tiles = 1;
    if (cluster) {
        for (const Schema::ViewBlockDataSchema& block : cluster->viewBlocks) {
            tiles += block.data ? block.data->items.size() : 0;
        }
    }
    return tiles;
}

}  // namespace

std::shared_ptr<Schema::PageDataSchema> PageModelBase::processPageDataSchema(const CSJsonDictionary& json) {
    auto page = std::make_shared<Schema::PageDataSchema>();
    page->title = json.getItemStringValue("title");
    page->panel = std::make_shared<Schema::PanelDataSchema>();
    const std::vector<CSJsonDictionary> clusters = json.getArrayItems("clusters");
    // Clusters of ten items cost 11 each, so 94 of them fit within the limit of 1040.
    for (const CSJsonDictionary& cluster :
         Utilities::firstWithin(clusters, Schema::PanelDataSchema::kMostTiles, tilesOf, "A page", "clusters")) {
        page->panel->clusters.emplace_back().path = cluster.getString();
    }
    return page;
}

std::shared_ptr<Schema::RhymePageSchema> PageModelBase::processRhymePageSchema(const CSJsonDictionary& json) {
    auto rhyme = std::make_shared<Schema::RhymePageSchema>();
    rhyme->music = json.getItemStringValue("music");
    rhyme->picture = json.getItemStringValue("picture");
    return rhyme;
}

}  // namespace ZanuApp::Controls
