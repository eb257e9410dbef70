/*
 * Reads a cluster's JSON into a `ClusterMetaInfo`, has a builder picked by `tileType` make the
 * tiles, and hands the nodes to `GridControl` for laying out. The grid methods follow one path:
 * read the file, trim rows and columns to usable cells, and build the tiles. The two panorama
 * methods are given one side and work out the other from the first tile's shape, so their tiles
 * have to exist before the grid can be sized. What cannot be read or built comes back as null, and
 * a tile that failed keeps its place in the list as a null entry.
 */
#include "coloring/panorama/clusters/ClusterGridViewControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "coloring/panorama/clusters/ComplexObjects.h"
#include "coloring/panorama/clusters/TileParts.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/resources/ResourceLoader.h"
#include "core/util/Lists.h"
#include "engine/base/Log.h"
#include "ui/VxLabel.h"
#include "ui/dom/DomUtils.h"
#include "ui/layout/Boxes.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

using Control = ClusterGridViewControl;
using Controls::addCentredAt;
using Controls::boxAround;
using Controls::TouchableSprite;
using Engine::Node;
using Engine::Size;
using Engine::Sprite;
using Services::CSJsonDictionary;
using Box = Controls::div;
using namespace TileParts;

// The gap both ways for grids whose callers pass no margins; the horizontal panorama passes its
// own.
constexpr float kFixedMargin = 5;
// Stands for a side not yet known. It goes through `floor` and `min` unchanged, so it sets no
// limit in `keepToUsableCells`.
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kSpineFontSize = 16;
constexpr float kSpineIndent = 5;
constexpr float kSpineRotation = -90;

// Named because the table and `costOf` both need it: the type whose parts are counted has to be
// the one built by `getComplexTile`.
constexpr std::string_view kComplexTile = "complex_tile";

using Text = std::string ClusterTileData::*;

// One row serves both building and counting, so a type added to the table gets its builder and its
// cost together. Slots of `texts` that a row leaves out are null member pointers, which `costOf`
// skips.
struct TileKind {
    std::string_view type;
    Node* (*build)(const ClusterTileData&);
    /// Those that it shows when they are not empty. Each takes a label, which costs about what a tile does.
    std::array<Text, 3> texts;
};

// A tile without a type is a plain picture until it has a title, which turns it into a captioned
// one. So it costs 1 without a title and 2 with one.
Node* untypedTile(const ClusterTileData& tile) {
    return tile.title.empty() ? Control::getNormalTile(tile) : Control::getTileWithFooter(tile);
}

constexpr Text kTitle = &ClusterTileData::title;
constexpr Text kFooter = &ClusterTileData::footer;

// The texts of a row have to match what its builder draws, or `countTiles` goes wrong. The
// builders of "wide_tile" and "thumbnail_tile" draw no text, hence their empty lists.
constexpr std::array kTileKinds{
    TileKind{"", untypedTile, {kTitle}},
    TileKind{"wide_tile", Control::getWideTileWithFooter, {}},
    TileKind{"label_tile", Control::getLabelTile, {kTitle, kFooter}},
    TileKind{kComplexTile, Control::getComplexTile, {kTitle}},
    TileKind{"numchart_tile", Control::getNumberChartTile, {kTitle, kFooter}},
    TileKind{"thumbnail_tile", Control::getThumbnailTile, {}},
    TileKind{"header_footer_tile",
             Control::getWideTileWithTopLeftHeaderAndBottomRightFooter,
             {kTitle, &ClusterTileData::topLeftTitle, &ClusterTileData::bottomRightTitle}},
    TileKind{"simple_animation_tile", Control::getSimpleAnimatedChartTile, {kTitle}},
};

// An empty `tileType` is a valid key and finds the first row; a type that is not in the table
// gives null. The pointer leads into the constant table, so callers may keep it.
const TileKind* kindOf(const ClusterTileData& tile) {
    const auto* const kind = std::ranges::find(kTileKinds, tile.tileType, &TileKind::type);
    return kind == kTileKinds.end() ? nullptr : kind;
}

/// One for the tile, one for each part of its complex object, and one for each text it shows.
std::size_t costOf(const ClusterTileData& tile) {
    const TileKind* const kind = kindOf(tile);
    if (!kind) {
        // An unknown type still counts as one, as `buildTile` leaves a null entry for it in the
        // list.
        return 1;
    }
    // A complex tile whose object has 6 parts costs 1 + 6 here, and 8 in the end if it has a
    // title.
    std::size_t cost = 1 + (kind->type == kComplexTile ? ComplexObjects::getInstance()->countParts(tile.imgUri) : 0);
    for (const Text text : kind->texts) {
        // The member pointer is tested first, since reading a field through a null one is
        // undefined.
        cost += text && !(tile.*text).empty() ? 1 : 0;
    }
    return cost;
}

Node* buildTile(const ClusterTileData& tile) {
    const TileKind* const kind = kindOf(tile);
    if (!kind) {
        Engine::log("Unknown tile type \"%s\"", tile.tileType.c_str());
        return nullptr;
    }
    return kind->build(tile);
}

ClusterTileData parseTile(const CSJsonDictionary& json) {
    // The same fields are read whatever the type is; the builder chosen later decides which of
    // them matter. The fallback of 1 for the two numbers equals the defaults in `ClusterTileData`.
    ClusterTileData tile{
        .title = json.getItemStringValue("title"),
        .footer = json.getItemStringValue("footer"),
        .topLeftTitle = json.getItemStringValue("topLeftTitle"),
        .bottomRightTitle = json.getItemStringValue("bottomRightTitle"),
        .tileAudioId = json.getItemStringValue("tileAudioId"),
        .topLeftTitleAudioId = json.getItemStringValue("topLeftTitleAudioId"),
        .bottomRightTitleAudioId = json.getItemStringValue("bottomRightTitleAudioId"),
        .tileFrame = json.getItemStringValue("tileFrame"),
        .tileType = json.getItemStringValue("tileType"),
        .imgUri = json.getItemStringValue("imgUri"),
        .targetUri = json.getItemStringValue("targetUri"),
        .frameType = json.getItemStringValue("frameType"),
        .frameBackground = json.getItemStringValue("frameBackground"),
        .animationFramesRWOId = json.getItemStringValue("animationFramesRWOId"),
        .animationSound = json.getItemStringValue("animationSound"),
        .animationFrameRate = json.getItemFloatValue("animationFrameRate", 1),
        .scaleFactor = json.getItemFloatValue("scaleFactor", 1),
    };
    const std::vector<CSJsonDictionary> frames = json.getArrayItems("animationFrames");
    // The cut is made while reading, so `simpleAnimateAndPlayAudioCallback` can use the list as it
    // stands. Of 100 listed frames the first 64 stay, in their order.
    for (const CSJsonDictionary& frame : Utilities::firstOf(frames, ClusterTileData::kMostFrames, "A tile", "frames")) {
        tile.animationFrames.push_back(frame.getString());
    }
    return tile;
}

/// Width over height of the first tile that has both; 0 without one.
float shapeOfTiles(const TileList& tiles) {
    for (const Node* tile : tiles) {
        // Entries may be null where a builder failed. The "more" tile is in the list too when it
        // was asked for, so its shape counts if no tile before it has a size.
        if (tile && tile->contentSize().width > 0 && tile->contentSize().height > 0) {
            return tile->contentSize().width / tile->contentSize().height;
        }
    }
    return 0;
}

/// One side of a grid: how many cells lie along it, and the gap between them.
struct GridSide {
    int cells;
    float gap;

    // Gaps lie between cells, not at the ends: 3 cells with a gap of 5 give 10. With no cells this
    // would be negative, so `lengthOfSide` rules that out first.
    float gaps() const { return static_cast<float>(cells - 1) * gap; }
};

/// How long the `sought` side is when the `known` side has `length` and a cell is `ratio` times as long that way.
float lengthOfSide(GridSide sought, GridSide known, float length, float ratio) {
    // Without cells there is nothing to divide by, and a ratio of 0 is what `shapeOfTiles` gives
    // when no tile has a size.
    if (sought.cells <= 0 || known.cells <= 0 || ratio <= 0) {
        return 0;
    }
    // For a height of 210 with 2 rows, a row gap of 10 and tiles 1.5 times as wide as high, a cell
    // is (210 - 10) / 2 * 1.5 = 150 wide. Three columns with gaps of 10 then need 3 * 150 + 20 =
    // 470.
    const float cell = (length - known.gaps()) / static_cast<float>(known.cells) * ratio;
    // Gaps that add up to more than the known side make `cell` negative; the result is held at 0
    // so that no grid gets a negative side.
    return std::max(cell * static_cast<float>(sought.cells) + sought.gaps(), 0.0F);
}

/// At most `limit` when the file asks for more; `limit` is at least one.
int atMost(int asked, double limit) {
    const double most = limit >= 1 ? limit : 1;  // and so for NaN
    // Compared as doubles because the limit may be infinite. The limit is converted to `int` only
    // when it is below `asked`, and so fits. 10 asked with a limit of 3 gives 3, 10 with no limit
    // stays 10, and 0 or less comes back unchanged.
    return static_cast<double>(asked) > most ? static_cast<int>(most) : asked;
}

/// Cuts a file's rows and columns down to those that could show something, and leaves those of every real file as they
/// are. A cell must be at least a point across, and no cluster builds more entries than its most tiles and a "more"
/// tile, so further lines in the filling order could only stay empty. A side of `room` that follows from the other is
/// endless.
void keepToUsableCells(int& rows, int& columns, Size room, TileSequence sequence) {
    constexpr auto kMostEntries = static_cast<double>(ClusterMetaInfo::kMostTiles + 1);
    // Filling by columns, each further column needs further entries, so the columns are bounded by
    // 64 + 1 = 65 and the rows by the height alone. For a height of 300.5 that means at most 300
    // rows and 65 columns. Filling by rows swaps the two limits.
    const bool byColumn = sequence == TileSequence::ColumnFirst;
    rows = atMost(rows, std::min<double>(std::floor(room.height), byColumn ? kEndless : kMostEntries));
    columns = atMost(columns, std::min<double>(std::floor(room.width), byColumn ? kMostEntries : kEndless));
}

// Null when the picture cannot be loaded, which is also what the grid is given when no hero is
// wanted, so a lost picture costs only the hero.
Node* heroTile(const ClusterMetaInfo& cluster) {
    Sprite* const picture = Controls::TilePictures::create(cluster.heroImgUri);
    return picture ? tappableAround(picture, opens(cluster.heroTargetUri)) : nullptr;
}

/// The title, running upwards like that on a book's spine.
Box* spine(const std::string& titleId, float height) {
    Engine::Label* const label =
        Controls::VxLabel::createTextLabel(ResourceLoader::getInstance()->getLocString(titleId), kSpineFontSize);
    if (!label) {
        // Never null, so that `titleCluster` can measure and add the spine without a test and
        // still show the hero.
        return Box::create();
    }
    const Size text = label->contentSize();
    label->setTextColor(Engine::withAlpha(Engine::kBlack));
    label->setRotation(kSpineRotation);
    // The label is measured before it is turned, so its height is the spine's width and its width
    // runs up the spine. A label of 80 by 20 gives a spine 20 wide and has its centre at (10, 45),
    // so the title reaches from 5 to 85 above the bottom.
    Box* const box = coloredBox({text.height, height}, kTileGrey);
    addCentredAt(box, label, {text.height / 2, text.width / 2 + kSpineIndent});
    return box;
}

Node* titleCluster(const ClusterMetaInfo& cluster, float height) {
    Sprite* const hero = Controls::TilePictures::create(cluster.heroImgUri);
    if (!hero) {
        return nullptr;
    }
    Box* const title = spine(cluster.clusterTitle, hero->contentSize().height);
    // The book is put together at the hero's own size, and the whole is scaled afterwards.
    const Size size{hero->contentSize().width + title->contentSize().width, hero->contentSize().height};
    Box* const book = coloredBox(size, kTitleBlue);
    book->addChildToRight(hero);
    book->addChildToRight(title);

    TouchableSprite* const tile = tappableAround(book, opens(cluster.heroTargetUri));
    // Hero and spine shrink or grow together: a hero 400 high in a panorama of 200 gives 0.5 for
    // both.
    tile->setScale(height / size.height);
    // The box is made after scaling. It is also the node that carries the cluster's record, as the
    // grid does for a cluster with tiles.
    return boxAround(tile);
}

}  // namespace

// The object is created on the first call and lives until the program ends, so callers must not
// delete it. It has no fields, and the class's methods are static.
Control* Control::getInstance() {
    static Control control;
    return &control;
}

std::shared_ptr<ClusterMetaInfo> Control::getClusterMetaDataFromJson(const std::string& path) {
    auto cluster = Services::DataController::getInstance()->Request({.localPath = path}, parseJson);
    if (!cluster) {
        Engine::log("Cannot read the cluster %s", path.c_str());
    } else if (cluster->listedTiles > cluster->tileList.size()) {
        // The file is still used when it lists too many tiles; the log tells how many it lists and
        // how many were kept.
        Utilities::logLeftOut("The cluster " + path, cluster->listedTiles, "tiles", cluster->tileList.size());
    }
    return cluster;
}

std::shared_ptr<ClusterMetaInfo> Control::parseJson(const CSJsonDictionary& json) {
    auto cluster = std::make_shared<ClusterMetaInfo>(ClusterMetaInfo{
        .id = json.getItemStringValue("id"),
        .clusterTitle = json.getItemStringValue("clusterTitle"),
        .heroImgUri = json.getItemStringValue("heroImgUri"),
        .heroTargetUri = json.getItemStringValue("heroTargetUri"),
        .extendedTileTargetUri = json.getItemStringValue("extendedTileTargetUri"),
        .isPromotionalCluster = json.getItemBoolvalue("isPromotionalCluster", false),
        .promotionalClusterUri = json.getItemStringValue("promotionalClusterUri"),
    });
    const std::vector<CSJsonDictionary> tiles = json.getArrayItems("tileList");
    // Counted before the cut, so a file with 70 tiles ends up with `listedTiles` 70 and a
    // `tileList` of 64.
    cluster->listedTiles = tiles.size();
    // `first` must not be asked for more than there is, hence the `min`. The span owns nothing, so
    // `tiles` has to be a variable that outlives the loop.
    for (const CSJsonDictionary& tile : std::span(tiles).first(std::min(tiles.size(), ClusterMetaInfo::kMostTiles))) {
        cluster->tileList.push_back(parseTile(tile));
    }
    return cluster;
}

Node* Control::getClusterGridForHorizontalPano(float height, const std::string& path, int rows, int columns,
                                               float rowMargin, float columnMargin, bool withHero,
                                               bool withExtendedTile) {
    const std::shared_ptr<ClusterMetaInfo> cluster = getClusterMetaDataFromJson(path);
    // A promotion without tiles has to be caught here, or the next branch would show it as a
    // title.
    if (!cluster || (cluster->isPromotionalCluster && cluster->tileList.empty())) {
        return nullptr;
    }
    // A file without tiles is a title, which has no cells for a "more" tile to take.
    Node* node = nullptr;
    if (cluster->tileList.empty()) {
        node = titleCluster(*cluster, height);
    } else {
        // Changes `rows` and `columns` in place, so the cell count, the width and the grid below
        // work with the same trimmed numbers.
        keepToUsableCells(rows, columns, {kEndless, height}, TileSequence::ColumnFirst);
        const TileList tiles = getTileNodeList(*cluster, withExtendedTile, GridControl::cellCount(rows, columns));
        // The tiles' shape is width over height, which is the ratio needed to get a width from a
        // height. Without any sized tile the width is 0.
        const float width = lengthOfSide({columns, columnMargin}, {rows, rowMargin}, height, shapeOfTiles(tiles));
        node = GridControl::getGridWithHero(withHero ? heroTile(*cluster) : nullptr, tiles, width, height, rows,
                                            columns, rowMargin, columnMargin, TileSequence::ColumnFirst);
    }
    // A grid can come back without children, for instance when no tile could be built, and counts
    // as nothing to show.
    if (!node || node->children().empty()) {
        return nullptr;
    }
    DomUtils::setData(node, ClusterMetaInfo::kKey, cluster);
    return node;
}

Node* Control::getClusterGridForVerticalPano(float width, const std::string& path, int rows, int columns) {
    const std::shared_ptr<ClusterMetaInfo> cluster = getClusterMetaDataFromJson(path);
    if (!cluster) {
        return nullptr;
    }
    keepToUsableCells(rows, columns, {width, kEndless}, TileSequence::RowFirst);
    const TileList tiles = getTileNodeList(*cluster, false, GridControl::cellCount(rows, columns));
    const float shape = shapeOfTiles(tiles);
    // Exactly 0 is what `shapeOfTiles` returns for no sized tile. Going on would divide by it in
    // the next step.
    if (shape == 0) {
        return nullptr;
    }
    // Here a height is sought from a width, so the shape is turned over. A width of 310 with 3
    // columns leaves cells of 100; tiles twice as wide as high make them 50 high, and 2 rows come
    // to 105.
    const float height = lengthOfSide({rows, kFixedMargin}, {columns, kFixedMargin}, width, 1 / shape);
    return GridControl::getGridWithTiles(tiles, width, height, rows, columns, kFixedMargin, kFixedMargin,
                                         TileSequence::RowFirst);
}

Node* Control::getClusterGridFromJson(const std::string& path, float width, float height, int rows, int columns,
                                      bool withHero, TileSequence sequence) {
    const std::shared_ptr<ClusterMetaInfo> cluster = getClusterMetaDataFromJson(path);
    if (!cluster) {
        return nullptr;
    }
    // Both sides are given, so the tiles' shape plays no part here, and a cluster without a sized
    // tile is not turned away as in the vertical panorama.
    keepToUsableCells(rows, columns, {width, height}, sequence);
    Box* hero = nullptr;
    // A picture that cannot be loaded leaves `hero` null, just as if none had been asked for.
    // Unlike `heroTile`, this one gets a grey box behind it.
    if (Node* const picture = withHero ? tappableImage(cluster->heroImgUri, opens(cluster->heroTargetUri)) : nullptr) {
        hero = boxAround(picture);
        hero->setColor(kTileGrey);
    }
    return GridControl::getGridWithHero(hero, getTileNodeList(*cluster, false, GridControl::cellCount(rows, columns)),
                                        width, height, rows, columns, kFixedMargin, kFixedMargin, sequence);
}

// Works on the parsed data and makes no nodes, so it can be asked before anything is built. Two
// plain tiles with titles and an untitled complex tile of 6 parts come to 2 + 2 + 7 = 11. The
// "more" tile is not included.
std::size_t Control::countTiles(const ClusterMetaInfo& cluster) {
    std::size_t tiles = 0;
    for (const ClusterTileData& tile : cluster.tileList) {
        tiles += costOf(tile);
    }
    return tiles;
}

TileList Control::getTileNodeList(const ClusterMetaInfo& cluster, bool withExtendedTile, std::int64_t cellCount) {
    TileList tiles;
    // One entry for each tile, null where the builder failed, so a tile that is missing does not
    // move the others to different cells.
    std::ranges::transform(cluster.tileList, std::back_inserter(tiles), buildTile);
    if (withExtendedTile && cellCount > 0) {
        // With 6 cells and 4 tiles the place is 4, right behind the last tile. With 4 cells and 8
        // tiles it is 3, the last cell, and the tiles from the fourth on move beyond the cells.
        // The test above keeps `cellCount - 1` from going below 0.
        const auto place = std::min<std::int64_t>(cellCount - 1, std::ssize(tiles));
        tiles.insert(tiles.begin() + place, getExtendedTile(cluster.extendedTileTargetUri));
    }
    return tiles;
}

}  // namespace ZanuApp::Common
