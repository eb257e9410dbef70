#include "framework/models/PageModelBase.h"

#include "core/data/CSJsonDictionary.h"
#include "core/util/Lists.h"

namespace ZanuApp::Controls {

using Services::CSJsonDictionary;

std::shared_ptr<Schema::PageDataSchema> PageModelBase::processPageDataSchema(const CSJsonDictionary& json) {
    auto page = std::make_shared<Schema::PageDataSchema>();
    page->title = json.getItemStringValue("title");
    page->panel = std::make_shared<Schema::PanelDataSchema>();
    const std::vector<CSJsonDictionary> clusters = json.getArrayItems("clusters");
    for (const CSJsonDictionary& cluster :
         Utilities::firstOf(clusters, Schema::PanelDataSchema::kMostClusters, "A page", "clusters")) {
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
