#include "framework/models/PageModelBase.h"

#include <ranges>

#include "core/data/CSJsonDictionary.h"
#include "engine/base/Log.h"

namespace ZanuApp::Controls {

using Services::CSJsonDictionary;

std::shared_ptr<Schema::PageDataSchema> PageModelBase::processPageDataSchema(const CSJsonDictionary& json) {
    auto page = std::make_shared<Schema::PageDataSchema>();
    page->title = json.getItemStringValue("title");
    page->panel = std::make_shared<Schema::PanelDataSchema>();
    const std::vector<CSJsonDictionary> clusters = json.getArrayItems("clusters");
    for (const CSJsonDictionary& cluster : clusters | std::views::take(Schema::PanelDataSchema::kMostClusters)) {
        page->panel->clusters.emplace_back().path = cluster.getString();
    }
    if (clusters.size() > Schema::PanelDataSchema::kMostClusters) {
        Engine::log("A page lists %zu clusters, and only the first %zu are shown", clusters.size(),
                    Schema::PanelDataSchema::kMostClusters);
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
