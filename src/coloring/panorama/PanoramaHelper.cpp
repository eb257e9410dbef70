/*
 * Turns a panorama's JSON file into a `PanoramaMetaInfo` with its list of clusters.
 * `getPanoramaMetaInfo` asks the data controller for the file and gives it `parseJson` as the
 * parser, which in turn reads each cluster entry through `parseCluster`.
 */
#include "coloring/panorama/PanoramaHelper.h"

#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {
namespace {

using Services::CSJsonDictionary;

// Flags, sizes and counts that the entry lacks become false or 0. The values are passed on as
// read, with no check of their range.
ClusterInfo parseCluster(const CSJsonDictionary& json) {
    return {
        .clusterListId = json.getItemStringValue("clusterListId"),
        .jsonUri = json.getItemStringValue("jsonUri"),
        .hasHeroTile = json.getItemBoolvalue("hasHeroTile", false),
        .hasExtendedTile = json.getItemBoolvalue("hasExtendedTile", false),
        .width = json.getItemFloatValue("width", 0),
        .height = json.getItemFloatValue("height", 0),
        .rowMargin = json.getItemFloatValue("rowMargin", 0),
        .colMargin = json.getItemFloatValue("colMargin", 0),
        .rowCount = json.getItemIntValue("rowCount", 0),
        .colCount = json.getItemIntValue("colCount", 0),
    };
}

}  // namespace

// The class has no data and its readers are static, so they work without this instance.
PanoramaHelper* PanoramaHelper::getInstance() {
    static PanoramaHelper helper;
    return &helper;
}

std::shared_ptr<PanoramaMetaInfo> PanoramaHelper::getPanoramaMetaInfo(const std::string& path) {
    auto panorama = Services::DataController::getInstance()->Request({.localPath = path}, parseJson);
    // An empty path gets no line in the log: `PanoramaPageLayer` passes one on purpose for an id
    // that it turns down.
    if (!panorama && !path.empty()) {
        Engine::log("Cannot read the panorama %s", path.c_str());
    }
    return panorama;
}

std::shared_ptr<PanoramaMetaInfo> PanoramaHelper::parseJson(const CSJsonDictionary& json) {
    auto panorama = std::make_shared<PanoramaMetaInfo>(PanoramaMetaInfo{
        .id = json.getItemStringValue("id"),
        .title = json.getItemStringValue("title"),
        .titleHeader = json.getItemStringValue("titleHeader"),
        .titleFooter = json.getItemStringValue("titleFooter"),
        .orientation = json.getItemStringValue("orientation"),
        .titleBGColor = json.getItemStringValue("titleBGColor"),
        .clusterBGColor = json.getItemStringValue("clusterBGColor"),
    });
    // The file's order is kept. It decides which clusters are dropped when the panorama goes over
    // `PanoramaMetaInfo::kMostTiles`.
    for (const CSJsonDictionary& cluster : json.getArrayItems("clusterList")) {
        panorama->clusterList.push_back(parseCluster(cluster));
    }
    return panorama;
}

}  // namespace ZanuApp::Common
