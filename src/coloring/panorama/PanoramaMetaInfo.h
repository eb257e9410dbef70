#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "coloring/panorama/clusters/ClusterMetaInfo.h"
#include "coloring/panorama/clusters/ComplexObjects.h"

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
    /// The clusters of the largest size that a panorama shows whole.
    static constexpr std::size_t kMostWholeClusters = 16;
    /// What the largest cluster costs: its grid, its hero, its "more" tile, and its tiles, each a complex tile with a
    /// title and the most parts that an object builds.
    static constexpr std::size_t kMostTilesOfCluster =
        1 + 1 + 1 + ClusterMetaInfo::kMostTiles * (1 + ComplexObjectsSchema::kMostParts + 1);
    /// The tiles that the clusters of one panorama may build between them, so that no file can hold up the page. A
    /// cluster counts one for its grid and one for each tile it builds: those of its file, each part of a complex
    /// object and each text among them, its hero and its "more" tile. Clusters from the first that does not fit on
    /// are not built, though the first cluster always is. That leaves room for 16 clusters of the largest, and so for
    /// every panorama of at most 16 clusters, or 275 of 64 plain tiles with a hero and a "more" tile. The panoramas
    /// that ship count 13.
    static constexpr std::size_t kMostTiles = kMostWholeClusters * kMostTilesOfCluster;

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
