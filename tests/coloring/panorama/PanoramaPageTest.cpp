/*
 * Drives the panorama page through the running app by touch and by address, and checks where its
 * clusters stand, which tiles and badges show, what is logged and what stays in memory. PageTest
 * finds the clusters among the page's nodes, and its scroll measure is read from the first of
 * them. Most of the tests open a panorama by id, touch it, let it come to rest and compare edges
 * or addresses. Others first write JSON assets with gaps, damage or huge counts, because the page
 * reads those when it opens. A file therefore has to be in place before the visit that needs it.
 */
#include "PanoramaTest.h"
#include "coloring/SavedPictures.h"
#include "coloring/panorama/PanoramaAppPageStateHandler.h"
#include "coloring/panorama/PanoramaMetaInfo.h"
#include "coloring/panorama/clusters/ClusterMetaInfo.h"
#include "coloring/panorama/clusters/ComplexObjects.h"
#include "core/AppManager.h"
#include "core/storage/DataStore.h"
#include "core/util/Url.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "shell/Navigator.h"
#include "support/app/ScriptedAds.h"
#include "support/engine/JavaVm.h"
#include "ui/dom/DomUtils.h"
#include "ui/sprites/AsyncSprite.h"

namespace {

using namespace ZanuApp::Common;
using Engine::Node;
using Engine::TextureCache;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Navigator = ZanuApp::Services::Navigator;

constexpr const char* kBackButton = "app/ui/button_back.png";
constexpr const char* kBadge = "app/ui/edit.png";
constexpr const char* kCat = "app/pictures/cat_thumb.png";
constexpr const char* kOwl = "app/pictures/owl_thumb.png";
// Long enough for a glide to die out. A position read sooner after a release would still be
// changing.
constexpr float kRestSeconds = 3;

// A template over the fixture, so that the same helpers serve both the plain tests and those
// repeated for each screen.
template <class Fixture>
class PageTest : public PanoramaTest<Fixture> {
protected:
    // A cluster is recognised by the ClusterMetaInfo stored on its node, not by its type. Erasing
    // keeps the order of findAll(), which is why front() and back() can stand for the two ends of
    // the content. The list is empty when the page shows no cluster, and scrolled() must not be
    // called then.
    std::vector<Node*> clusters() {
        std::vector<Node*> nodes = this->findAll();
        std::erase_if(nodes, [](const Node* node) {
            return !DomUtils::getData<std::shared_ptr<ClusterMetaInfo>>(node, ClusterMetaInfo::kKey);
        });
        return nodes;
    }

    /// How far the content has moved from its start.
    float scrolled() { return 9 - clusters().front()->worldBox().minX(); }

    // The stroke is centred on x = 256, so fling(-150) runs from 331 to 181. A negative distance
    // pushes the content left and makes scrolled() grow. The height of 200 lies within the
    // clusters, which reach from 60 to 260, so the finger starts over them and not beside them.
    void fling(float distance) { this->drag({256 - distance / 2, 200}, {256 + distance / 2, 200}, 4); }
};

using PanoramaPage = PageTest<AppTest>;
using PanoramaLayout = PageTest<EveryScreenTest>;
ON_EVERY_SCREEN(PanoramaLayout);

TEST_P(PanoramaLayout, FlingsStopAtBothEnds) {
    openPanorama();
    saveScreenshot("panorama_start_" + screenName());
    EXPECT_TRUE(liesInsideWindow(findByImage(kBackButton)));
    EXPECT_NEAR(scrolled(), 0, 1);
    // The clusters fill the same band of 200 points on each screen. Only the width that is visible
    // at once differs.
    for (const Node* cluster : clusters()) {
        EXPECT_NEAR(cluster->worldBox().minY(), 60, 0.01);
        EXPECT_NEAR(cluster->worldBox().maxY(), 260, 0.01);
    }

    // Moving at least 100 points shows that the fling did something. The edge check then shows
    // that it stopped at the end: the last cluster rests 28 + 7 = 35 points short of the visible
    // width.
    fling(-150);
    stepSeconds(kRestSeconds);
    saveScreenshot("panorama_end_" + screenName());
    EXPECT_GT(scrolled(), 100);
    EXPECT_NEAR(clusters().back()->worldBox().maxX(), Utilities::getVisibleSize().width - 28 - 7, 3);

    // The same stroke the other way has to end at the start again, and the unchanged address shows
    // that neither fling was taken for a tap on a tile.
    fling(150);
    stepSeconds(kRestSeconds);
    EXPECT_NEAR(scrolled(), 0, 1);
    EXPECT_EQ(currentAddress(), addressOfPanorama(kShipped));
}

TEST_F(PanoramaPage, ContentMovesTwiceAsFarAsTheFingerAndGlidesUntilItIsCaught) {
    openPanorama();
    const float start = scrolled();
    // The finger goes from 400 to 370, which is 30 points, and the content has to move 60. The 10
    // points downwards must not count, since the panorama moves sideways only.
    press({400, 30});
    for (const float x : {390.0F, 380.0F, 370.0F}) {
        moveTo({x, 40});
    }
    EXPECT_NEAR(scrolled() - start, 60, 0.01);
    EXPECT_EQ(page()->panoramaPosition().y, 0);

    release();
    // Starts larger than any real step, so that the first frame passes the comparison below.
    float lastStep = 1000;
    for (int frame = 0; frame < 8; ++frame) {
        const float before = scrolled();
        stepFrames();
        const float step = scrolled() - before;
        EXPECT_GT(step, 0);
        // std::exchange stores this step and hands back the one before, so each frame is compared
        // with its predecessor. The glide has to slow down on every one of the eight frames
        // without stopping or turning back.
        EXPECT_LT(step, std::exchange(lastStep, step));
    }

    // A new press has to stop the glide at once. The finger stays down for the whole second, and
    // the comparison is exact because not even a small remainder of the glide may be left.
    press({400, 30});
    const float caught = scrolled();
    stepSeconds(1);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(PanoramaPage, DragsAcrossTilesOpenNothing) {
    // Gives the tiles a page to open, so that a drag mistaken for a tap would show up as a changed
    // address.
    registerBlankPage("TintWell.TintWellPageLayer");
    openPanorama();
    // The first pulls against the start, where the tile stays under the finger.
    for (const float distance : {30.0F, -15.0F, -40.0F, 200.0F}) {
        // Looked up anew in each round, because the drag before has moved the tile.
        const Engine::Vec2 tile = centreOf(findByImage(kCat));
        drag(tile, tile + Engine::Vec2{distance, 0}, 30);
        stepSeconds(kRestSeconds);
        // Fatal, because the rounds that follow need the panorama to be still open.
        ASSERT_EQ(currentAddress(), addressOfPanorama(kShipped)) << distance;
    }
}

TEST_F(PanoramaPage, EveryColoringPictureHasAThumbnailThatOpensIt) {
    registerBlankPage("TintWell.TintWellPageLayer");
    openPanorama();
    // The folder decides what is expected, not a list in the test, so a picture that is added
    // without a tile on the panorama makes this fail.
    const std::filesystem::path folder = std::filesystem::path(Engine::Files::resolve(kCat)).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // For cat.png this gives app/pictures/cat. Its tile is then sought as cat_thumb.png, and
        // the address it opens has to name app/pictures/cat.png.
        const std::string picture = "app/pictures/" + file.path().stem().string();
        if (picture.ends_with("_back") || picture.ends_with("_thumb")) {
            continue;
        }
        // Has to be checked before reveal(), which asks the node for its centre. Many thumbnails
        // start outside the window, and a click would not reach them there.
        Node* const thumbnail = findByImage(picture + "_thumb.png");
        ASSERT_NE(thumbnail, nullptr) << picture;
        click(reveal(thumbnail));
        EXPECT_EQ(Url::getParam(currentAddress(), "imgUri"), picture + ".png");
        // The click has left the panorama, so it is opened again for the next picture.
        openPanorama();
    }
}

TEST_F(PanoramaPage, ComesBackWhereItWasLeftWithABadgeOnTheSavedPicture) {
    registerBlankPage("TintWell.TintWellPageLayer");
    openPanorama();
    EXPECT_EQ(findByImage(kBadge), nullptr);
    // The panorama is moved away from its start first. Otherwise a page that forgot its place
    // would pass as well.
    fling(-60);
    stepSeconds(kRestSeconds);
    const float left = scrolled();
    // Clicked without reveal(), which would move the panorama and spoil the position just noted.
    click(findByImage(kOwl));
    ASSERT_EQ(page(), nullptr);

    // Saved while the panorama is gone, so the badge has to come from what the page finds when it
    // is built again.
    ASSERT_TRUE(SavedPictures::save("app/pictures/owl.png", Engine::Image(4, 4)));
    Navigator::navigateBack();
    finishSceneChange();
    finishLoads();
    saveScreenshot("panorama_badge");
    EXPECT_EQ(scrolled(), left);
    // The search is limited to the parent of the thumbnail. A search of the whole page would also
    // accept a badge on the wrong tile.
    EXPECT_NE(findByImage(kBadge, findByImage(kOwl)->parent()), nullptr);
    EXPECT_EQ(findByImage(kBadge, findByImage(kCat)->parent()), nullptr);
}

TEST_F(PanoramaPage, ASavedPictureWhoseMarkIsGoneStillHasItsBadge) {
    // As after an update, which empties the cache that holds the marks
    launchOnBlankPage();
    const std::string saved = SavedPictures::pathOf("app/pictures/owl.png");
    ASSERT_TRUE(Engine::Files::makeDirectory(std::filesystem::path(saved).parent_path()));
    // Image::save writes the file alone, unlike SavedPictures::save, so the picture exists while
    // the cache has no mark for it. The check before the visit makes sure of that.
    ASSERT_TRUE(Engine::Image(4, 4).save(saved));
    const auto mark = [&] { return ZanuApp::Services::AppManager::getCache()->getKey(saved); };
    ASSERT_EQ(mark(), "");

    openPanorama();
    EXPECT_NE(findByImage(kBadge, findByImage(kOwl)->parent()), nullptr);
    EXPECT_EQ(findByImage(kBadge, findByImage(kCat)->parent()), nullptr);
    // Opening the page has also put the mark back, so the cache agrees with the file again.
    EXPECT_EQ(mark(), "true");
}

TEST_F(PanoramaPage, RemembersDragsFromTheSecondMoveOnForEachPanorama) {
    useFixtureAssets("panorama");
    // One visit with a single move, then a detour to another panorama and back. The position is
    // noted before the release, so that whatever the content does afterwards is not part of what
    // is compared. The other panorama has to start at its own beginning, which shows that places
    // are kept by id.
    const auto dragAndReturn = [this] {
        press({400, 30});
        moveTo({380, 30});
        const float dragged = scrolled();
        release();
        stepSeconds(kRestSeconds);
        openPanorama("EveryTile");
        EXPECT_NEAR(scrolled(), 0, 1);
        openPanorama();
        return dragged;
    };
    openPanorama();
    // The same gesture gives two results. On the first visit its single move is not yet remembered
    // and the page comes back at its start. On the second it is the second move for this panorama,
    // and the page comes back exactly where that move had brought it.
    dragAndReturn();
    EXPECT_NEAR(scrolled(), 0, 1);
    const float dragged = dragAndReturn();
    EXPECT_EQ(scrolled(), dragged);
}

TEST_F(PanoramaPage, WithoutAReadableFileItIsEmptyAndCanBeLeft) {
    // The text breaks off in the middle of a key, so the file can be read but not parsed.
    writeAsset("json/MeloDrift/pages/Damaged.json", R"({"clusterList": [{"jsonU)");
    launchOnBlankPage();
    for (const std::string id : {"Missing", "Damaged", ""}) {
        openPanorama(id);
        EXPECT_THAT(clusters(), IsEmpty());
        EXPECT_GE(timesLogged("json/MeloDrift/pages/" + id + ".json"), 1);
        // There is nothing to move here. The fling shows that an empty page bears a touch, and the
        // back button must still work after it.
        fling(-100);
        click(findByImage(kBackButton));
        EXPECT_EQ(currentAddress(), homeAddress());
    }
}

TEST_F(PanoramaPage, AnIdThatLeadsOutOfItsFolderOpensAnEmptyPage) {
    launchOnBlankPage();
    const std::string elsewhere = dataFolder() / "elsewhere";
    // A complete copy of the shipped panorama, so that an id which was followed out of the folder
    // would show clusters and fail the test.
    ASSERT_TRUE(Engine::Files::write(elsewhere + ".json",
                                     *Engine::Files::read("json/MeloDrift/pages/SnuggleBeastCatagoryPano.json")));
    std::string up;
    // More steps up than the folder is deep. Further steps at the root stay at the root, so the
    // exact depth need not be known.
    for (int step = 0; step < 32; ++step) {
        up += "../";
    }
    // The first id climbs to the root and down again, which is why the leading slash is cut from
    // the path. The second is the absolute path. The third leads back to a file that exists in the
    // right folder and is refused all the same, as are a subfolder and a name that merely begins
    // with two dots.
    const std::string kIds[] = {up + elsewhere.substr(1), elsewhere, std::string("../pages/") + kShipped,
                                std::string("pages/") + kShipped, std::string("..") + kShipped};
    for (const std::string& id : kIds) {
        // Cleared for each id, so that the count of one below belongs to this id alone.
        forgetLog();
        openPanorama(id);
        EXPECT_THAT(clusters(), IsEmpty()) << id;
        EXPECT_EQ(timesLogged("Refused the id"), 1) << id;
        click(findByImage(kBackButton));
        EXPECT_EQ(currentAddress(), homeAddress());
    }
}

TEST_F(PanoramaPage, AbsurdCountsGiveTheGridThatTilesCouldUseAndRealEmptyCellsStay) {
    writeAsset("json/MeloDrift/pages/Absurd.json", R"({"clusterList": [
        {"jsonUri": "json/MeloDrift/clusters/FarmAnimals.json", "rowCount": 1000000000, "colCount": 1000000000},
        {"jsonUri": "json/MeloDrift/clusters/WildAnimals.json", "rowCount": 2, "colCount": 2000000000},
        {"jsonUri": "json/MeloDrift/clusters/WildAnimals.json", "rowCount": 1, "colCount": 6}]})");
    writeAsset("json/MeloDrift/pages/Plain.json", R"({"clusterList": [
        {"jsonUri": "json/MeloDrift/clusters/WildAnimals.json", "rowCount": 2, "colCount": 2}]})");
    openPanorama("Plain");
    // The measure for the widths below: two columns at two rows.
    const float twoColumns = clusters().at(0)->contentSize().width;

    openPanorama("Absurd");
    // kMostTiles is 64, so the second cluster is cut from 2000000000 columns to 65. One column is
    // twoColumns / 2 wide, which makes twoColumns * 65 / 2. The multiplication by a float comes
    // first, so the half is not lost to integer division.
    ASSERT_EQ(clusters().size(), 3);
    // As many columns as the most tiles and a "more" tile could fill
    EXPECT_FLOAT_EQ(clusters()[1]->contentSize().width, twoColumns * (ClusterMetaInfo::kMostTiles + 1) / 2);
    // Six columns of cells twice as large, two of them empty
    EXPECT_FLOAT_EQ(clusters()[2]->contentSize().width, twoColumns * 6);
    for (const char* animal : {"cat", "dog", "horse", "rooster", "owl", "duck", "bird", "sealion"}) {
        EXPECT_NE(findByImage(std::string("app/pictures/") + animal + "_thumb.png"), nullptr) << animal;
    }
    // The page can still be left, and it leads back to the panorama that was opened before it.
    click(findByImage(kBackButton));
    EXPECT_EQ(currentAddress(), addressOfPanorama("Plain"));
}

TEST_F(PanoramaPage, ClustersShowUntilTheirTilesRunOutOfRoom) {
    // A complex object's parts and a tile's texts are tiles too. The largest clusters are of the largest objects, with
    // titles, and sixteen of them show whole.
    const std::string part = R"({"imgSrc": "app/panorama/parts/owl.png"})";
    const std::string crowd = R"({"tileType": "complex_tile", "tileFrame": "lindenvale/common/images/tile_frame.png",
                                  "imgUri": "crowd", "title": "Owls"})";
    const std::string letter = R"({"tileType": "label_tile", "title": "A", "footer": "Apple"})";
    std::string parts = part;
    std::string crowds = crowd;
    std::string letters = letter;
    // Tiles and letters grow to 64 for each cluster, but the parts stop at the 16 that an object
    // may have. More parts would bring a second limit into play.
    for (std::size_t more = 1; more < ClusterMetaInfo::kMostTiles; ++more) {
        parts += more < ComplexObjectsSchema::kMostParts ? ", " + part : "";
        crowds += ", " + crowd;
        letters += ", " + letter;
    }
    writeAsset("json/ComplexObjects.json", R"({"objectsList": [{"id": "crowd", "componentsList": [)" + parts + "]}]}");
    writeAsset("json/MeloDrift/clusters/Crowd.json", R"({"tileList": [)" + crowds + "]}");
    writeAsset("json/MeloDrift/clusters/Letters.json", R"({"tileList": [)" + letters + "]}");
    // Each row gives one cluster entry, how often it is listed and how many of them have to show.
    // Alphabet stays within the budget, Crowds passes it by one cluster, and Letters passes it
    // because a letter counts three times: 1 + 3 * 64 = 193 for a cluster.
    const struct {
        const char* id;
        const char* entry;
        std::size_t listed;
        std::size_t shown;
    } kPanoramas[] = {
        {"Alphabet", R"({"jsonUri": "json/MeloDrift/clusters/WildAnimals.json", "hasHeroTile": true, "rowCount": 2,
                         "colCount": 2})",
         70, 70},
        {"Crowds", R"({"jsonUri": "json/MeloDrift/clusters/Crowd.json", "hasHeroTile": true, "hasExtendedTile": true,
                       "rowCount": 5, "colCount": 13})",
         17, 16},
        // Each letter costs itself and its two texts
        {"Letters", R"({"jsonUri": "json/MeloDrift/clusters/Letters.json", "rowCount": 8, "colCount": 8})", 100,
         PanoramaMetaInfo::kMostTiles / (1 + 3 * ClusterMetaInfo::kMostTiles)},
    };
    for (const auto& panorama : kPanoramas) {
        std::string clusterList = panorama.entry;
        for (std::size_t cluster = 1; cluster < panorama.listed; ++cluster) {
            clusterList += std::string(", ") + panorama.entry;
        }
        writeAsset(std::string("json/MeloDrift/pages/") + panorama.id + ".json",
                   R"({"clusterList": [)" + clusterList + "]}");
        forgetLog();
        openPanorama(panorama.id);
        EXPECT_EQ(clusters().size(), panorama.shown) << panorama.id;
        // The notice has to appear exactly when clusters were left out, so a panorama that fits
        // must stay silent.
        EXPECT_EQ(timesLogged("clusters, and only the first"), panorama.shown < panorama.listed ? 1 : 0) << panorama.id;
    }
}

TEST_F(PanoramaPage, AHugePanoramaShowsItsFirstClustersAndTilesAndLetsGo) {
    // As large as such files may be, and every cluster shown as large as one may be
    const auto tileList = [](int count) {
        std::string tiles = R"({"tileType": "thumbnail_tile", "imgUri": "app/pictures/cat_thumb.png"})";
        for (int tile = 1; tile < count; ++tile) {
            tiles += R"(, {"tileType": "thumbnail_tile", "imgUri": "app/pictures/dog_thumb.png"})";
        }
        return R"({"heroImgUri": "app/panorama/wild.png", "tileList": [)" + tiles + "]}";
    };
    writeAsset("json/MeloDrift/clusters/Endless.json", tileList(14'000));
    writeAsset("json/MeloDrift/clusters/Full.json", tileList(ClusterMetaInfo::kMostTiles));
    // Two rows of 33 columns make 66 cells, which is room for 64 tiles and the "more" tile. The
    // first cluster asks for far more columns than that.
    const auto entry = [](const char* file, const char* columns) {
        return std::string(R"({"jsonUri": "json/MeloDrift/clusters/)") + file +
               R"(", "hasHeroTile": true, "hasExtendedTile": true, "rowCount": 2, "colCount": )" + columns + "}";
    };
    std::string clusterList = entry("Endless.json", "2000000000");
    for (int cluster = 1; cluster < 8'000; ++cluster) {
        clusterList += ", " + entry("Full.json", "33");
    }
    writeAsset("json/MeloDrift/pages/Huge.json", R"({"id": "Huge", "clusterList": [)" + clusterList + "]}");
    // Guards the test itself: both files have to be readable under the size limit and still fill
    // nine tenths of it. Otherwise the counts above no longer make the largest case.
    for (const char* file : {"json/MeloDrift/pages/Huge.json", "json/MeloDrift/clusters/Endless.json"}) {
        const auto text = Engine::Files::read(file, Engine::Files::kLargestTextFile);
        ASSERT_TRUE(text) << file;
        ASSERT_GE(text->size(), Engine::Files::kLargestTextFile * 9 / 10) << file;
    }
    launch();
    // Comes to the budget divided by 67. The division rounds down, because a cluster that does not
    // fit as a whole is not begun.
    openPanorama("Huge");
    // Each cluster takes its grid, its tiles, its hero and its "more" tile of the budget
    const std::size_t shown = PanoramaMetaInfo::kMostTiles / (1 + ClusterMetaInfo::kMostTiles + 2);
    EXPECT_EQ(timesLogged("json/MeloDrift/pages/Huge.json lists 8000 clusters, and only the first " +
                          std::to_string(shown) + " are shown"),
              1);
    EXPECT_EQ(timesLogged("json/MeloDrift/clusters/Endless.json lists 14000 tiles, and only the first 64"), 1);
    ASSERT_EQ(clusters().size(), shown);
    // This includes the cluster that lists 14000 tiles, which also stops at 64.
    for (const Node* cluster : clusters()) {
        EXPECT_EQ(findAll<ZanuApp::Controls::AsyncSprite>(cluster).size(), ClusterMetaInfo::kMostTiles);
    }
    pressBack();
    finishSceneChange();
    EXPECT_EQ(currentAddress(), homeAddress());
}

TEST_F(PanoramaPage, SixteenFullClustersShowWholeFromTheirStart) {
    std::string tiles = R"({"tileType": "thumbnail_tile", "imgUri": "app/pictures/cat_thumb.png"})";
    for (std::size_t tile = 1; tile < ClusterMetaInfo::kMostTiles; ++tile) {
        tiles += R"(, {"tileType": "thumbnail_tile", "imgUri": "app/pictures/dog_thumb.png"})";
    }
    writeAsset("json/MeloDrift/clusters/Full.json",
               R"({"heroImgUri": "app/panorama/wild.png", "tileList": [)" + tiles + "]}");
    const std::string entry = R"({"jsonUri": "json/MeloDrift/clusters/Full.json", "hasHeroTile": true,
                                  "hasExtendedTile": true, "rowCount": 2, "colCount": 33})";
    std::string clusterList = entry;
    for (int cluster = 1; cluster < 16; ++cluster) {
        clusterList += ", " + entry;
    }
    writeAsset("json/MeloDrift/pages/Full.json", R"({"clusterList": [)" + clusterList + "]}");
    // Far wider than the mark of a panorama that was touched and never dragged
    for (const bool touched : {false, true}) {
        openPanorama("Full");
        ASSERT_EQ(clusters().size(), 16);
        EXPECT_EQ(timesLogged("only the first"), 0);
        // A page that took the mark for a real position would have room to scroll there, and the
        // check of scrolled() below would then fail. On a narrow panorama the ends could hide
        // that.
        EXPECT_GT(page()->getPanoramaSize().width, 2 * -PanoramaAppPageStateHandler::kNoPositionYet.x);
        for (const Node* cluster : clusters()) {
            EXPECT_EQ(findAll<ZanuApp::Controls::AsyncSprite>(cluster).size(), ClusterMetaInfo::kMostTiles);
        }
        EXPECT_NEAR(scrolled(), 0, 1) << touched;
        // A single move marks the panorama as dragged, and gives it no place yet
        press({400, 30});
        moveTo({399, 30});
        release();
    }
}

TEST_F(PanoramaPage, ClustersWithNothingToShowTakeNoRoom) {
    writeAsset("promotion.json", R"({"isPromotionalCluster": true, "heroImgUri": "app/panorama/cover.png"})");
    writeAsset("untitled.json", R"({"heroImgUri": "missing.png"})");
    // Six entries, of which only the second and the last show. The others have no file, a
    // promotion, a hero image that is missing, and a grid without rows.
    writeAsset("json/MeloDrift/pages/Gaps.json", R"({"clusterList": [
        {"jsonUri": "missing.json"},
        {"jsonUri": "json/MeloDrift/clusters/FarmAnimals.json", "rowCount": 2, "colCount": 1},
        {"jsonUri": "promotion.json", "rowCount": 1, "colCount": 1},
        {"jsonUri": "untitled.json"},
        {"jsonUri": "json/MeloDrift/clusters/FarmAnimals.json", "rowCount": 0, "colCount": 2},
        {"jsonUri": "json/MeloDrift/clusters/WildAnimals.json", "rowCount": 2, "colCount": 2}]})");
    openPanorama("Gaps");
    std::vector<float> leftEdges;
    for (const Node* cluster : clusters()) {
        leftEdges.push_back(cluster->worldBox().minX());
    }
    // The second cluster stands at 9 + 125 + 28 = 162, directly after the first and one gap, so
    // the entries between them add neither width nor gaps. The whole width is 9 + 125 + 28 + 250 +
    // 7 = 419.
    EXPECT_THAT(leftEdges, ElementsAre(testing::FloatNear(9, 1), testing::FloatNear(9 + 125 + 28, 1.5F)));
    EXPECT_NEAR(page()->getPanoramaSize().width, 9 + 125 + 28 + 250 + 7, 0.01);
    EXPECT_GE(timesLogged("missing.json"), 1);
}

TEST_F(PanoramaPage, ShowsItsPanelAdUntilItIsLeft) {
    startJavaVm();
    // Put in place before the launch, so that the calls of the page's ad are recorded from its
    // first load on.
    ScriptedAds::install();
    launchOnBlankPage();
    openPanorama();
    EXPECT_THAT(ScriptedAds::takeCalls(), testing::ContainsRegex("load [a-z-]*panel-left"));
    pressBack();
    EXPECT_THAT(ScriptedAds::takeCalls(), testing::ContainsRegex("dispose [a-z-]*panel-left"));
}

TEST_F(PanoramaPage, LeavingWhileThumbnailsLoadKeepsNothing) {
    launchOnBlankPage();
    const auto visit = [this] {
        // Navigates directly, because openPanorama() would wait for the loads that have to be
        // under way here. The assertion makes sure that they are, as the visit would prove nothing
        // otherwise. Two frames after going back, no load may be left.
        Navigator::navigateToUri(addressOfPanorama(kShipped));
        stepFrames();
        ASSERT_TRUE(TextureCache::get().isLoadingInBackground());
        Navigator::navigateBack();
        stepFrames(2);
        EXPECT_FALSE(TextureCache::get().isLoadingInBackground());
    };
    // The first visit is not counted, since it may create objects that are made once and then
    // stay. Five more visits must not add to them.
    visit();
    const int objects = Engine::Object::liveCount();
    for (int round = 0; round < 5; ++round) {
        visit();
    }
    EXPECT_LE(Engine::Object::liveCount(), objects);
    // Loads that were given up must not stand in the way of a later visit, which still gets its
    // pictures.
    openPanorama();
    EXPECT_NE(findByImage(kOwl), nullptr);
}

TEST_F(PanoramaPage, OnlyTheAlphabetKeepsItsPicturesLoaded) {
    launchOnBlankPage();
    // The same content under the other id, so that a difference in what stays loaded can come from
    // the id alone.
    writeAsset("json/MeloDrift/pages/TintWellAlplabetsCatagoryPano.json",
               *Engine::Files::read("json/MeloDrift/pages/SnuggleBeastCatagoryPano.json"));
    // The panorama that keeps nothing comes first. Pictures kept by the other one could otherwise
    // still be in the cache when it is checked.
    for (const auto& [id, kept] : {std::pair{kShipped, false}, {"TintWellAlplabetsCatagoryPano", true}}) {
        openPanorama(id);
        pressBack();
        stepSeconds(1);
        EXPECT_EQ(TextureCache::get().find(kCat) != nullptr, kept) << id;
        EXPECT_EQ(TextureCache::get().find("app/panorama/farm.png") != nullptr, kept) << id;  // and its heroes
    }
}

TEST_F(PanoramaPage, AnOlderPageThatGoesLateLeavesTheNewOnesLoadsAlone) {
    useFixtureAssets("panorama");
    openPanorama("EveryTile");
    // Holds the old page beyond its time on the screen. It is let go only after the new page has
    // had a frame to begin its loads, so its end falls in the middle of them. The owl then shows
    // that they were still completed.
    Engine::Ptr<Node> turning = page();
    Navigator::navigateToUri(addressOfPanorama(kShipped));
    stepFrames();
    turning = nullptr;
    finishLoads();
    EXPECT_NE(findByImage(kOwl), nullptr);
}

}  // namespace
