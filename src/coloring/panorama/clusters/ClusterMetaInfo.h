#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ZanuApp::Common {

/// One tile. Its `tileType` decides which of the other fields count; docs/panorama-files.md lists them.
struct ClusterTileData {
    /// Frames past this many are left out, since a tap loads them all. Those that ship have a few.
    static constexpr std::size_t kMostFrames = 64;

    std::string title;
    std::string footer;
    std::string topLeftTitle;
    std::string bottomRightTitle;
    std::string tileAudioId;
    std::string topLeftTitleAudioId;
    std::string bottomRightTitleAudioId;
    std::string tileFrame;
    std::string tileType;
    std::string imgUri;  ///< an image, or for a complex tile the id of its object
    std::string targetUri;
    std::string frameType;
    std::string frameBackground;
    std::string animationFramesRWOId;  ///< a type of the object catalogue
    std::string animationSound;
    float animationFrameRate = 1;  ///< seconds a frame
    float scaleFactor = 1;
    std::vector<std::string> animationFrames;
};

/// One cluster file.
struct ClusterMetaInfo {
    /// Names the `std::shared_ptr<ClusterMetaInfo>` among the records of a panorama's cluster node.
    static constexpr std::string_view kKey = "ClusterMetaInfo";
    /// Tiles past this many are left out, so that no file can hold up the page. The clusters that ship have four.
    static constexpr std::size_t kMostTiles = 64;

    std::string id;
    std::string clusterTitle;  ///< a string id
    std::string heroImgUri;
    std::string heroTargetUri;
    std::string extendedTileTargetUri;
    bool isPromotionalCluster = false;
    std::string promotionalClusterUri;
    std::vector<ClusterTileData> tileList;  ///< the first `kMostTiles`
    std::size_t listedTiles = 0;            ///< how many the file lists
};

}  // namespace ZanuApp::Common
