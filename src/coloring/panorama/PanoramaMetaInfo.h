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
    /// The tiles that the clusters of one panorama may build between them, so that no file can hold up the page. A
    /// cluster counts one for its grid and one for each tile it builds: those of its file, each part of a complex
    /// object among them, its hero and its "more" tile. Clusters from the first that does not fit on are not built,
    /// though the first cluster always is. That leaves room for 64 clusters of five tiles with a hero and a "more"
    /// tile, 85 of those that ship, or 7 of the most. A picture tile costs several times a tile of the page framework.
    /// The panoramas that ship count 13.
    static constexpr std::size_t kMostTiles = 512;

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
