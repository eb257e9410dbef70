#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ZanuApp::Common {

/// A panorama's entry for one cluster: where its file is, and how its tiles are arranged.
struct ClusterInfo {
    std::string clusterListId;
    std::string jsonUri;  ///< the cluster file's asset path, whole
    bool hasHeroTile = false;
    bool hasExtendedTile = false;
    float width = 0;
    float height = 0;
    float rowMargin = 0;
    float colMargin = 0;
    int rowCount = 0;
    int colCount = 0;
};

/// One panorama file. Only the clusters decide what the page shows.
struct PanoramaMetaInfo {
    /// Clusters past this many are not built, so that no file can hold up the page. The panoramas that ship have three.
    static constexpr std::size_t kMostClusters = 16;

    std::string id;
    std::string title;
    std::string titleHeader;
    std::string titleFooter;
    std::string orientation;
    std::string titleBGColor;
    std::string clusterBGColor;
    std::vector<ClusterInfo> clusterList;
};

}  // namespace ZanuApp::Common
