#pragma once

#include <memory>
#include <string>

#include "coloring/panorama/clusters/ClusterMetaInfo.h"
#include "coloring/panorama/clusters/GridControl.h"
#include "ui/buttons/ClickCallback.h"

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::Common {

/// Turns a cluster file into a grid of tiles. The tiles themselves are built in ClusterTiles.cpp, and what a tap on one
/// does is in ClusterTileTaps.cpp.
class ClusterGridViewControl {
public:
    static ClusterGridViewControl* getInstance();
    static bool Initialize() { return true; }

    // Reading

    /// Null, with a line in the log, when the file is missing or damaged.
    static std::shared_ptr<ClusterMetaInfo> getClusterMetaDataFromJson(const std::string& path);
    static std::shared_ptr<ClusterMetaInfo> parseJson(const Services::CSJsonDictionary& json);

    // Clusters. Each is null when its file cannot be read.

    /// As wide as its first tile's shape asks, and carrying its `ClusterMetaInfo`. A file without tiles gives the hero
    /// picture beside the title. Null too when there is nothing to show, as for a promotion without tiles.
    static Engine::Node* getClusterGridForHorizontalPano(float height, const std::string& path, int rows, int columns,
                                                         float rowMargin, float columnMargin, bool withHero,
                                                         bool withExtendedTile);
    /// As high as its first tile's shape asks, and null without one.
    static Engine::Node* getClusterGridForVerticalPano(float width, const std::string& path, int rows, int columns);
    static Engine::Node* getClusterGridFromJson(const std::string& path, float width, float height, int rows,
                                                int columns, bool withHero, TileSequence sequence);

    /// In cell order. The extended tile takes the last cell, or follows the last tile where there are too few.
    static TileList getTileNodeList(const ClusterMetaInfo& cluster, bool withExtendedTile, std::int64_t cellCount);
    /// How many tiles `getTileNodeList` builds from the cluster's file, each part of a complex object counted as a tile
    /// of its own, since each is one to tap.
    static std::size_t countTiles(const ClusterMetaInfo& cluster);

    // Tiles. Each is null when the image that gives it its size cannot be loaded.

    static Engine::Node* getNormalTile(const ClusterTileData& tile);
    static Engine::Node* getTileWithFooter(const ClusterTileData& tile);
    static Engine::Node* getWideTileWithFooter(const ClusterTileData& tile);
    static Engine::Node* getWideTileWithTopLeftHeaderAndBottomRightFooter(const ClusterTileData& tile);
    static Engine::Node* getLabelTile(const ClusterTileData& tile);
    static Engine::Node* getComplexTile(const ClusterTileData& tile);
    static Engine::Node* getNumberChartTile(const ClusterTileData& tile);
    /// Its picture loads in the background. It wears a badge when the picture that it opens has been saved.
    static Engine::Node* getThumbnailTile(const ClusterTileData& tile);
    static Engine::Node* getSimpleAnimatedChartTile(const ClusterTileData& tile);
    /// The "more" tile.
    static Engine::Node* getExtendedTile(const std::string& address);

    /// Where the child's coloured copy of a picture is saved.
    static std::string getLocalImageUri(const std::string& picture);

    // Taps. They act on `Ended` alone, and a tile takes no further tap while it is animated.

    /// Store and "https://" links go to the `ProtocolHandler`, which asks first.
    static void navigateToUriCallback(Engine::Object* sender, Engine::TouchEventType type, const std::string& address);
    static void playAudioOnClickCallback(Engine::Object* sender, Engine::TouchEventType type,
                                         const std::string& soundId);
    /// Plays the first sound twice while the circle shows the objects of a catalogue type, and then the second.
    static void playAnimationAndAudioOnClickCallback(Engine::Object* sender, Engine::TouchEventType type,
                                                     const std::string& firstSoundId, const std::string& secondSoundId,
                                                     const std::string& catalogueType);
    static void simpleAnimateAndPlayAudioCallback(Engine::Object* sender, Engine::TouchEventType type,
                                                  const ClusterTileData& tile);
};

}  // namespace ZanuApp::Common
