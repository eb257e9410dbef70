/*
 * Checks the tiles of a panorama and the grids that hold them. PanoramaTiles opens a fixture page
 * with the kinds of tiles on it, taps them, and follows their sounds, frames and links over time.
 * Clusters starts on a blank page and calls the tile and grid builders directly, then compares the
 * boxes of the resulting nodes. The timed tests count from the first sound of a tap, and the grid
 * tests from sizes chosen so that cells come out at whole points.
 */
#include <cmath>

#include "PanoramaTest.h"
#include "coloring/panorama/clusters/ClusterGridViewControl.h"
#include "coloring/panorama/clusters/ComplexObjects.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace ZanuApp::Common;
using Control = ClusterGridViewControl;
using Engine::Node;
using Engine::Rect;
using Engine::Size;
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* kMoreButton = "lindenvale/buttons/more_button.png";
constexpr const char* kRedCircle = "lindenvale/number_chart/circle_red.png";
constexpr const char* kCat = "catalogue/animals/cat.png";

class PanoramaTiles : public PanoramaTest<AppTest> {
protected:
    // The fixture assets have to be in use before the page is opened, because EveryTile is read
    // from them.
    void SetUp() override {
        useFixtureAssets("panorama");
        launchOnBlankPage();
        openPanorama("EveryTile");
    }

    // The ending decides: a name in .png is sought as an image, anything else as a text on the
    // page.
    Node* showing(const std::string& imageOrText) {
        return imageOrText.ends_with(".png") ? findByImage(imageOrText) : findByText(imageOrText);
    }

    /// Taps, and stops at the frame of the first sound.
    void start(Node* tile) {
        // Sounds of earlier taps are dropped, so that the wait below ends with the first sound of
        // this one. Times in the tests count from that frame and not from the touch. The assertion
        // leaves only this helper, and the calling test goes on.
        forgetEffects();
        tap(reveal(tile));
        ASSERT_TRUE(stepUntil([this] { return !effectsPlayed().empty(); }, 1));
    }
};

TEST_F(PanoramaTiles, EachPartPlaysItsOwnSound) {
    saveScreenshot("panorama_tiles_start");
    // Parts of one tile stand next to each other here, such as the picture and the name of the
    // rooster. "R" and "r" have different sounds, so a part that answered with its neighbour's
    // sound would be noticed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"catalogue/animals/bird.png", "animal_bird.mp3"},
        {"Dog", "animal_dog.mp3"},
        {"catalogue/animals/rooster.png", "animal_rooster.mp3"},
        {"Rooster", "animal_rooster.mp3"},
        {"R", "letter_r.mp3"},
        {"r", "letter_s.mp3"},
        {"app/panorama/parts/owl.png", "animal_owl.mp3"},
        {"app/panorama/parts/duck.png", "animal_duck.mp3"},
        {"Oak", "letter_k.mp3"},
        {"A", "letter_a.mp3"},
    };
    for (const auto& [part, sound] : cases) {
        ASSERT_NE(showing(part), nullptr) << part;
        start(showing(part));
        // Leaves time for a second sound to appear. The list must hold exactly one, so a tap that
        // reached two parts fails.
        stepSeconds(1);
        EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith(sound))) << part;
    }
    saveScreenshot("panorama_tiles_end");
}

TEST_F(PanoramaTiles, FooterAndMoreTileOpenTheirPages) {
    registerBlankPage("Apples");
    click(reveal(showing("Apple")));
    EXPECT_EQ(currentAddress(), addressOf("Apples"));

    // The footer has led to another page, so the panorama is needed again for the "more" tile.
    openPanorama("EveryTile");
    click(reveal(showing(kMoreButton)));
    EXPECT_EQ(currentAddress(), addressOfPanorama(kShipped));
}

TEST_F(PanoramaTiles, WebTileOpensOnlyBehindTheGate) {
    const WatchedPlatform& platform = watchPlatform();
    click(reveal(showing("app/pictures/sealion_thumb.png")));
    ASSERT_TRUE(isGateOpen());
    // Checked between the tap and the gate, so a link that opened too early is caught. After the
    // gate there must be exactly one.
    EXPECT_THAT(platform.links, IsEmpty());
    passGate();
    EXPECT_THAT(platform.links, ElementsAre("https://example.org/seals"));
}

TEST_F(PanoramaTiles, StoreTileAsksFirst) {
    const WatchedPlatform& platform = watchPlatform();
    click(reveal(showing("app/pictures/horse_thumb.png")));
    ASSERT_NE(openDialog(), nullptr);
    // The tap alone must not lead to the store. The link follows only when the dialog is
    // confirmed.
    EXPECT_THAT(platform.storeLinks, IsEmpty());
    click(findByText("OK"));
    EXPECT_THAT(platform.storeLinks, ElementsAre("market://details?id=org.example.horses"));
}

TEST_F(PanoramaTiles, NumberDancesBetweenItsSoundsAndIgnoresTapsMeanwhile) {
    Node* const circle = showing(kRedCircle);
    // The second round shows that the tile is ready again after its dance.
    for (int round = 0; round < 2; ++round) {
        start(circle);
        // At 0.3 seconds the second frame shows. The tap at 1.0 falls into the dance, and at 4.0
        // the circle has its own image back. Had that tap counted, there would be more than the
        // three sounds listed.
        stepSeconds(0.3F);
        EXPECT_TRUE(showsFrameOf(circle, "catalogue/dance/cat_2.png"));
        stepSeconds(0.7F);
        tap(circle);
        stepSeconds(3);
        EXPECT_TRUE(showsImage(circle, kRedCircle));
        EXPECT_THAT(effectsPlayed(),
                    ElementsAre(EndsWith("ploop.mp3"), EndsWith("ploop.mp3"), EndsWith("letter_o.mp3")));
    }
}

TEST_F(PanoramaTiles, AnimatedPictureHoldsItsLastFrameThenReturns) {
    Node* const picture = showing(kCat);
    for (int round = 0; round < 2; ++round) {
        start(picture);
        // The tap at 0.7 seconds comes during the animation and must change nothing. At 1.3 the
        // last frame is still held, and at 4.3 the picture is back. Two sounds in total show that
        // the tap was ignored.
        stepSeconds(0.7F);
        tap(picture);
        stepSeconds(0.6F);
        EXPECT_TRUE(showsFrameOf(picture, "catalogue/dance/cat_3.png"));
        stepSeconds(3);
        EXPECT_TRUE(showsImage(picture, kCat));
        EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("ploop.mp3"), EndsWith("animal_cat.mp3")));
    }
}

TEST_F(PanoramaTiles, AnimatedPictureReturnsWhenTheCacheHasLetItGo) {
    Node* const picture = showing(kCat);
    start(picture);
    Engine::TextureCache::get().remove(kCat);  // as a page that goes while this one comes does
    stepSeconds(3);
    EXPECT_TRUE(showsFrameOf(picture, kCat));
    // The picture has to come back at its own size too, which is compared with a fresh decoding
    // because the cached texture was removed.
    EXPECT_EQ(picture->contentSize(), Engine::TextureCache::get().decodePart(kCat, {}, {})->size());
}

TEST_F(PanoramaTiles, NumberWithAnUnknownAnimationSoundsAndTakesTapsAgain) {
    open(homeAddress());
    // Built directly and not read from a page, since the animation id has to be one that does not
    // exist.
    Node* const tile = show(Control::getNumberChartTile(
        {.tileAudioId = "letter_o", .frameType = "red", .animationFramesRWOId = "unknown", .animationSound = "ploop"}));
    tile->setPosition({100, 100});
    forgetEffects();
    for (int round = 0; round < 2; ++round) {
        tap(tile);
        stepSeconds(2);
    }
    // Each tap gives the animation's sound twice and the tile's own once, so two taps make four
    // and two. If the missing animation left the tile busy, the second round would add nothing.
    EXPECT_THAT(effectsPlayed(), testing::Contains(EndsWith("ploop.mp3")).Times(4));
    EXPECT_THAT(effectsPlayed(), testing::Contains(EndsWith("letter_o.mp3")).Times(2));
}

class Clusters : public AppTest {
protected:
    void SetUp() override { launchOnBlankPage(); }

    static TileList plainTiles(int count, Size size) {
        TileList tiles;
        std::generate_n(std::back_inserter(tiles), count, [size] { return ZanuApp::Controls::div::create(size); });
        return tiles;
    }

    /// To the nearest point.
    static std::vector<Rect> boxesIn(const Node* grid) {
        std::vector<Rect> boxes;
        for (const Node* tile : grid->children()) {
            const auto [origin, size] = tile->boundingBox();
            boxes.push_back(
                {{std::round(origin.x), std::round(origin.y)}, {std::round(size.width), std::round(size.height)}});
        }
        return boxes;
    }
};

TEST_F(Clusters, GridFillsFromTheTopLeftAndLeavesOutWhatHasNoCell) {
    // Of 210 points, a gap of 10 leaves two columns of 100. Of 106, a gap of 6 leaves two rows of
    // 50. The right column therefore starts at 110 and the upper row at 56, as y grows upwards.
    constexpr Size kCell{100, 50};
    constexpr Rect kTopLeft{{0, 56}, kCell};
    constexpr Rect kTopRight{{110, 56}, kCell};
    constexpr Rect kBottomLeft{{0, 0}, kCell};
    constexpr Rect kBottomRight{{110, 0}, kCell};
    const auto boxes = [](int rows, int columns, TileSequence sequence) {
        // Five tiles for four cells: the fifth has to be left out. Tiles of 50 by 25 have the
        // shape of a cell and are doubled to fill it.
        return boxesIn(
            GridControl::getGridWithTiles(plainTiles(5, {50, 25}), 210, 106, rows, columns, 6, 10, sequence));
    };
    EXPECT_THAT(boxes(2, 2, TileSequence::ColumnFirst), ElementsAre(kTopLeft, kBottomLeft, kTopRight, kBottomRight));
    EXPECT_THAT(boxes(2, 2, TileSequence::RowFirst), ElementsAre(kTopLeft, kTopRight, kBottomLeft, kBottomRight));
    // Counts of zero or below give a grid without tiles, not a null pointer, since boxesIn() reads
    // its children.
    EXPECT_THAT(boxes(0, 2, TileSequence::ColumnFirst), IsEmpty());
    EXPECT_THAT(boxes(2, 0, TileSequence::RowFirst), IsEmpty());
    EXPECT_THAT(boxes(-2, -2, TileSequence::RowFirst), IsEmpty());
}

TEST_F(Clusters, TileOfAnotherShapeFitsItsCellsWidthByRowAndItsHeightByColumn) {
    const auto boxes = [](TileSequence sequence) {
        return boxesIn(GridControl::getGridWithTiles(plainTiles(1, {10, 10}), 210, 106, 2, 2, 6, 10, sequence));
    };
    // The cell is 100 by 50 with its centre at (50, 81). By row, the square tile grows to the
    // width of 100 and reaches beyond the cell, from 81 - 50 = 31 upwards. By column it grows to
    // the height of 50 and starts at 50 - 25 = 25.
    EXPECT_THAT(boxes(TileSequence::RowFirst), ElementsAre(Rect{{0, 31}, {100, 100}}));
    EXPECT_THAT(boxes(TileSequence::ColumnFirst), ElementsAre(Rect{{25, 56}, {50, 50}}));
}

TEST_F(Clusters, TilesKeepToTheirCellsBesideAHero) {
    for (const TileSequence sequence : {TileSequence::RowFirst, TileSequence::ColumnFirst}) {
        TileList tiles = plainTiles(2, {50, 50});
        // A div without a size takes the middle cell. It must not appear in the grid, yet the tile
        // after it has to stay in the third cell and not move up.
        tiles.insert(tiles.begin() + 1, ZanuApp::Controls::div::create());
        const Node* grid =
            GridControl::getGridWithHero(plainTiles(1, {20, 50})[0], tiles, 320, 100, 1, 3, 0, 10, sequence);
        // The hero of 20 by 50 is scaled to the height of 100 and becomes 40 wide, which is added
        // to the 320 of the grid. Cells are (320 - 2 * 10) / 3 = 100 wide. They start at 40 + 10 =
        // 50, so the third stands at 50 + 2 * 110 = 270.
        EXPECT_EQ(grid->contentSize(), (Size{360, 100}));
        EXPECT_THAT(boxesIn(grid),
                    ElementsAre(Rect{{0, 0}, {40, 100}}, Rect{{50, 0}, {100, 100}}, Rect{{270, 0}, {100, 100}}));
    }
}

TEST_F(Clusters, RowStandsOnWholePointsWithAGapAfterEachTile) {
    const TileList tiles{plainTiles(1, {100, 10})[0], plainTiles(1, {51, 10})[0]};
    const Node* row = GridControl::getGridWithAutoWidthTiles(tiles, 500, 40, 1, 2, 28, 5, TileSequence::ColumnFirst);
    // 100 + 28 + 51 + 28 = 207, with a gap after the last tile as well. The second tile begins at
    // 128, and its centre at 128 + 25.5 = 153.5 is moved to the whole point 153.
    EXPECT_EQ(row->contentSize(), (Size{207, 40}));
    EXPECT_EQ(tiles[0]->position(), (Vec2{50, 20}));
    EXPECT_EQ(tiles[1]->position(), (Vec2{153, 20}));
}

TEST_F(Clusters, MoreTileTakesTheLastCellOrFollowsTheLastTile) {
    struct Case {
        std::size_t tiles;
        int cells;
        std::vector<std::size_t> places;
    };
    // The place is the smaller of the number of tiles and the last cell: 8 tiles in 6 cells give
    // 5, and 2 tiles in 6 cells give 2. Without a cell there is no "more" tile.
    for (const auto& [count, cells, expected] :
         {Case{8, 6, {5}}, Case{5, 6, {5}}, Case{2, 6, {2}}, Case{3, 1, {0}}, Case{3, 0, {}}}) {
        const TileList tiles = Control::getTileNodeList({.tileList = {count, {.imgUri = kCat}}}, true, cells);
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < tiles.size(); ++place) {
            if (findByImage(kMoreButton, tiles[place])) {
                places.push_back(place);
            }
        }
        EXPECT_EQ(places, expected) << count << " tiles in " << cells << " cells";
        // The "more" tile is inserted and replaces nothing. Tiles behind it stay in the list, even
        // those beyond the last cell.
        EXPECT_EQ(tiles.size(), count + expected.size());
    }
}

TEST_F(Clusters, TilesWithoutTheirImagesAreEmptyEntries) {
    ClusterMetaInfo cluster{.tileList = {{.title = "With a footer", .imgUri = "missing.png"}}};
    // One entry for each type, after one without a type that has a title. Their missing images
    // must give null entries and not a shorter list, so that later tiles keep their places.
    for (const char* type : {"", "wide_tile", "complex_tile", "numchart_tile", "thumbnail_tile", "header_footer_tile",
                             "simple_animation_tile"}) {
        cluster.tileList.push_back({.tileFrame = "missing.png", .tileType = type, .imgUri = "missing.png"});
    }
    EXPECT_THAT(Control::getTileNodeList(cluster, false, 8),
                testing::AllOf(testing::SizeIs(8), testing::Each(testing::Property(&Engine::Ptr<Node>::get, nullptr))));
}

TEST_F(Clusters, GridIsMeasuredFromTheFirstRealTile) {
    writeAsset("cluster.json", R"({"heroImgUri": "app/panorama/farm.png", "tileList": [
        {"tileType": "Wide_Tile", "imgUri": "app/panorama/farm.png"},
        {"imgUri": "app/ui/thumb_frame.png"}]})");

    const Node* row = Control::getClusterGridForHorizontalPano(200, "cluster.json", 1, 2, 0, 10, false, false);
    // The first entry gives no tile but keeps its cell, so the one box stands at 250 + 10 = 260.
    // The cell takes its shape from the second entry, which is 250 wide at a height of 200.
    EXPECT_THAT(boxesIn(row), ElementsAre(Rect{{260, 0}, {250, 200}}));
    const Node* column = Control::getClusterGridForVerticalPano(250, "cluster.json", 2, 1);
    // Two rows of 200 and a gap of 5. The tile is in the second row, which is the lower one and
    // starts at 0.
    EXPECT_FLOAT_EQ(column->contentSize().height, 405);
    EXPECT_THAT(boxesIn(column), ElementsAre(Rect{{0, 0}, {250, 200}}));
    // Here the size is given: 505 less a gap of 5 makes two cells of 250. The hero takes 130, the
    // cells start at 135, and the second stands at 135 + 255 = 390.
    const Node* fixed = Control::getClusterGridFromJson("cluster.json", 505, 200, 1, 2, true, TileSequence::RowFirst);
    EXPECT_THAT(boxesIn(fixed), ElementsAre(Rect{{0, 0}, {130, 200}}, Rect{{390, 0}, {250, 200}}));

    // With no rows and no columns the hero remains, and the width is its own without a gap.
    const Node* heroAlone = Control::getClusterGridForHorizontalPano(200, "cluster.json", 0, 0, 6, 8, true, true);
    EXPECT_FLOAT_EQ(heroAlone->contentSize().width, 130);
}

TEST_F(Clusters, FileWithoutTilesIsATitleEvenWhereAMoreTileIsAskedFor) {
    const Node* title = Control::getClusterGridForHorizontalPano(200, "json/MeloDrift/clusters/AnimalsTitle.json", 2, 2,
                                                                 6, 8, false, true);
    ASSERT_NE(title, nullptr);
    // The last argument asks for a "more" tile, but a file that lists no tiles gives its title
    // image and nothing else.
    EXPECT_NE(findByImage("app/panorama/cover.png", title), nullptr);
    EXPECT_EQ(findByImage(kMoreButton, title), nullptr);
}

TEST_F(Clusters, ComplexObjectGathersThePartsOfEveryEntryWithItsId) {
    writeAsset("json/ComplexObjects.json", R"({"objectsList": [
        {"id": "pair", "name": "First", "componentsList": [
            {"imgSrc": "app/panorama/parts/owl.png", "x": 0.5, "y": 0.5, "zIndex": 2, "objectAudioId": "animal_owl"}]},
        {"id": "other", "componentsList": [{"imgSrc": "app/panorama/parts/duck.png"}]},
        {"id": "pair", "name": "Last", "componentsList": [
            {"imgSrc": "app/panorama/parts/cat.png", "x": 0.5, "y": 0.5, "objectAudioId": "animal_cat"}]}]})");
    const ComplexObjects& objects = *ComplexObjects::getInstance();
    // Entries that share an id are merged: the later name wins, while the parts add up to two. An
    // unknown id gives an object without parts and not a null pointer.
    EXPECT_EQ(objects.getObjectsMetaData("pair").name, "Last");
    EXPECT_THAT(objects.createObjectById("unknown", {200, 100})->children(), IsEmpty());

    EXPECT_EQ(show(objects.createObjectById("pair", {200, 100}))->children().size(), 2);
    forgetEffects();
    // Both parts are centred at (100, 50), so the tap hits them together. The owl has the higher
    // zIndex and must answer alone, although the cat is listed after it.
    tap({100, 50});
    stepSeconds(1);
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("animal_owl.mp3")));
}

TEST_F(Clusters, AnObjectsPartsAndATilesFramesStopAtTheirMost) {
    std::string parts = R"({"imgSrc": "app/panorama/parts/owl.png"})";
    std::string frames = R"("app/pictures/cat_thumb.png")";
    // Far beyond both limits, which are 16 parts for an object and 64 frames for a tile. The
    // surplus is dropped with one notice for each list, and the first entries stay usable.
    for (int more = 1; more < 1000; ++more) {
        parts += R"(, {"imgSrc": "app/panorama/parts/owl.png"})";
        frames += R"(, "app/pictures/cat_thumb.png")";
    }
    writeAsset("json/ComplexObjects.json", R"({"objectsList": [{"id": "crowd", "componentsList": [)" + parts + "]}]}");
    writeAsset("cluster.json",
               R"({"tileList": [{"tileType": "simple_animation_tile", "animationFrames": [)" + frames + "]}]}");
    EXPECT_EQ(ComplexObjects::getInstance()->createObjectById("crowd", {200, 100})->children().size(),
              ComplexObjectsSchema::kMostParts);
    EXPECT_EQ(Control::getClusterMetaDataFromJson("cluster.json")->tileList.at(0).animationFrames.size(),
              ClusterTileData::kMostFrames);
    EXPECT_EQ(timesLogged("lists 1000 parts, and only the first 16"), 1);
    EXPECT_EQ(timesLogged("lists 1000 frames, and only the first 64"), 1);
}

}  // namespace
