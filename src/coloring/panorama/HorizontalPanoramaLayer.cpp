/*
 * Builds one row of clusters from a panorama file and remembers where the row was left. The first
 * entry runs the building steps in a fixed order: the clusters must exist before the container,
 * which takes its size from them, and the container before the row that goes into it. Later
 * entries keep what stands. A touch or drag goes to the base class first, and the resulting
 * position is then stored under the panorama's id.
 */
#include "coloring/panorama/HorizontalPanoramaLayer.h"

#include <cmath>

#include "coloring/panorama/PanoramaAppPageStateHandler.h"
#include "coloring/panorama/PanoramaHelper.h"
#include "coloring/panorama/clusters/ClusterGridViewControl.h"
#include "core/data/DataController.h"
#include "core/util/Lists.h"
#include "core/util/Screen.h"
#include "engine/io/LookingUpOnce.h"
#include "ui/dom/DomUtils.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

constexpr int kClusterRows = 1;
constexpr float kTopBand = 50;
constexpr float kBottomBand = 50;
constexpr float kLeftPad = 9;
constexpr float kRightPad = 7;
constexpr float kHeightCut = 20;  // how much lower than the row a cluster is
constexpr float kClusterGap = 28;

// A visible height of 768 leaves 668 for the row, and 648 for a cluster once `kHeightCut` is off.
float rowHeight() {
    return Utilities::getVisibleSize().height - kTopBand - kBottomBand;
}

/// What the cluster takes of `PanoramaMetaInfo::kMostTiles`. Its file is read without a word: building the cluster
/// takes it again from the cache, and says then what is wrong with it.
std::size_t tilesOf(const ClusterInfo& info) {
    const auto cluster = Services::DataController::getInstance()->Request({.localPath = info.jsonUri},
                                                                          ClusterGridViewControl::parseJson);
    // A cluster that cannot be read still counts its grid, and the hero and "more" tile that its
    // entry names. One with 64 plain tiles and both extras counts 1 + 64 + 1 + 1 = 67.
    const std::size_t tiles = cluster ? ClusterGridViewControl::countTiles(*cluster) : 0;
    return 1 + tiles + (info.hasHeroTile ? 1 : 0) + (info.hasExtendedTile ? 1 : 0);
}

}  // namespace

HorizontalPanoramaLayer::HorizontalPanoramaLayer(std::string panoramaId, std::string panoramaJsonPath)
    : PanoramaBaseLayer(PanoramaDirection::Horizontal),
      panoramaId_(std::move(panoramaId)),
      panoramaJsonPath_(std::move(panoramaJsonPath)) {}

void HorizontalPanoramaLayer::onEnter() {
    PanoramaBaseLayer::onEnter();
    if (isBuilt()) {
        return;
    }
    getPanoramaMetaData();
    addChromeElements();
    {
        const Controls::TilePictures::Building building(tilePictures_);
        const Engine::Files::LookingUpOnce lookingUp;
        createClusterNodesFromMetaData();
    }
    createParallexNode();
    addClusterNodesToParallexNode();
    // This comes last, because `setContent` moves the panorama to its start and would undo a
    // restored position.
    restorePosition();
}

// Without the check, a first tap would already leave the mark and a second would store a position,
// though nothing had been dragged.
void HorizontalPanoramaLayer::onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) {
    PanoramaBaseLayer::onTouchesBegan(touches, event);
    // A fling saves nothing, so the tap that opens a tile is what notes where it came to rest.
    if (PanoramaAppPageStateHandler::getInstance()->isMapPageScrolled(panoramaId_)) {
        savePosition();
    }
}

// Saving follows the move, so that the new position counts. On a new panorama the first step only
// leaves the mark.
void HorizontalPanoramaLayer::onPanoramaMoved(const Engine::Touches& touches, Engine::Event& event) {
    PanoramaBaseLayer::onPanoramaMoved(touches, event);
    savePosition();
}

Engine::Size HorizontalPanoramaLayer::getPanoramaSize() {
    // Clusters 300 and 400 wide give 16 + 328 + 428 - 28 = 744. An empty row has no last gap to
    // take off, and stays at 16.
    float width = kLeftPad + kRightPad;
    for (const Node* cluster : clusterNodes_) {
        width += cluster->contentSize().width + kClusterGap;
    }
    return {clusterNodes_.empty() ? width : width - kClusterGap, rowHeight()};
}

void HorizontalPanoramaLayer::getPanoramaMetaData() {
    panoramaMetaInfo_ = PanoramaHelper::getPanoramaMetaInfo(panoramaJsonPath_);
}

void HorizontalPanoramaLayer::createClusterNodesFromMetaData() {
    if (!panoramaMetaInfo_) {
        return;
    }
    for (const ClusterInfo& info : Utilities::firstWithin(panoramaMetaInfo_->clusterList, PanoramaMetaInfo::kMostTiles,
                                                          tilesOf, "The panorama " + panoramaJsonPath_, "clusters")) {
        Node* const node = ClusterGridViewControl::getClusterGridForHorizontalPano(
            rowHeight() - kHeightCut, info.jsonUri, info.rowCount, info.colCount, info.rowMargin, info.colMargin,
            info.hasHeroTile, info.hasExtendedTile);
        // A node that carries no cluster data stays out of the row, and adds no picture paths.
        if (const auto* cluster = DomUtils::getData<std::shared_ptr<ClusterMetaInfo>>(node, ClusterMetaInfo::kKey)) {
            for (const ClusterTileData& tile : (*cluster)->tileList) {
                tileImagePaths_.push_back(tile.imgUri);
            }
            clusterNodes_.emplace_back(node);
        }
    }
}

void HorizontalPanoramaLayer::addClusterNodesToParallexNode() {
    const auto [width, height] = getPanoramaSize();
    const auto clusterCount = static_cast<int>(clusterNodes_.size());
    Node* const row = GridControl::getGridWithAutoWidthTiles(clusterNodes_, width, height, kClusterRows, clusterCount,
                                                             kClusterGap, kClusterGap, TileSequence::ColumnFirst);
    const Engine::Size size = row->contentSize();
    row->setPosition(size.centre() + Engine::Vec2{kLeftPad, kBottomBand});

    laidOutSize_ = {size.width + kLeftPad + kRightPad, size.height + kTopBand + kBottomBand};
    Node* const content = Controls::div::create(laidOutSize_);
    content->addChild(row);
    setContent(content);
}

PanoramaBaseLayer::Limits HorizontalPanoramaLayer::limits() const {
    const Engine::Vec2 origin = Utilities::getVisibleOrigin();
    // With the origin at 0, content 3000 wide on a screen of 1000 overhangs by 2000. The container
    // may then go to -1000, which carries the content its full 2000.
    return {.least = origin - overhang() / kParallaxRatio, .most = origin};
}

void HorizontalPanoramaLayer::savePosition() const {
    PanoramaAppPageStateHandler::getInstance()->setMapPageScrollPosition(panoramaId_, panoramaPosition());
}

// `movePanoramaTo` heeds no limit, so a saved x is checked here against half the laid-out width:
// 3000 allows 1500 either way. The mark's -32768 would pass from a width of 65536 on.
void HorizontalPanoramaLayer::restorePosition() {
    const Engine::Vec2 saved = PanoramaAppPageStateHandler::getInstance()->getMapPageScrollPosition(panoramaId_);
    // The mark of a panorama not yet dragged lies within a wide enough one, and must not be taken for a position.
    if (saved != PanoramaAppPageStateHandler::kNoPositionYet &&
        std::abs(saved.x) <= laidOutSize_.width / kParallaxRatio) {
        movePanoramaTo(saved);
    }
}

}  // namespace ZanuApp::Common
