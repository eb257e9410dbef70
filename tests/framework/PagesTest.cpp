/*
 * Checks the page framework from single blocks of tiles up to whole pages read from JSON fixtures.
 * The first fixture renders blocks and table hosts from item lists built in the test and compares
 * their positions and sizes in points. The second lets controllers load a page by its id, then
 * scrolls and taps it and watches sounds, log lines and the number of live objects. The last
 * repeats two page tests on several screen sizes and saves screenshots. Much depends on tables
 * making cells only for what is in view, so a test often has to scroll before it can find a node.
 */
#include <set>

#include "FrameworkTest.h"
#include "core/sound/AudioManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/blocks/AbsolutePositionViewBlock.h"
#include "framework/blocks/ChartViewBlock.h"
#include "framework/blocks/FluidListViewBlock.h"
#include "framework/blocks/GridViewBlock.h"
#include "framework/controllers/ChartPageController.h"
#include "framework/controllers/ChartPanelController.h"
#include "framework/controllers/ColorPageController.h"
#include "framework/controllers/PageController.h"
#include "framework/controllers/PanelController.h"
#include "framework/controllers/RhymePageController.h"
#include "framework/gestures/UIElement.h"
#include "framework/lists/CustoListView.h"
#include "framework/lists/ScrollviewLayer.h"
#include "framework/views/ChartPageView.h"
#include "shell/BigFactory.h"
#include "shell/PlatformServices.h"
#include "support/engine/Folders.h"

namespace {

using namespace ZanuApp::Controls;
using namespace ZanuApp::Schema;
using Engine::makePooled;
using Engine::Node;
using Engine::Object;
using Engine::Rect;
using Engine::ScrollDirection;
using Engine::Size;
using Engine::TableView;
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Positions come in the order of the children, so a test also fixes the order in which tiles were
// added.
std::vector<Vec2> placesOn(const Node* parent) {
    std::vector<Vec2> places;
    for (const Node* child : parent->children()) {
        places.push_back(child->position());
    }
    return places;
}

class Blocks : public FrameworkTest {
protected:
    static ListViewData listOf(int count, const std::string& type = "largeImgTileTemplate") {
        ListViewData list{.attributes = {{"layout", "QVM.ListView"}}};
        // item() runs once per entry, so no two tiles of the list share an item or the node cached
        // in it.
        std::generate_n(std::back_inserter(list.items), count, [&] { return item(type); });
        return list;
    }

    // Makes an item that holds no tile itself but points to a cluster file.
    static Item wrapper(const char* type, const std::string& cluster) {
        const auto entry = std::make_shared<ClusterEntrySchema>();
        entry->path = "json/clusters/" + cluster + ".json";
        return makeItem(type, entry);
    }
};

TEST_F(Blocks, AGridFillsColumnsAndSkipsItemsWithoutATile) {
    ListViewData list = listOf(3);
    // No tile comes of this item, and it must not leave a gap either.
    list.items.insert(list.items.begin() + 1, item("promoTileTemplate"));
    const Node* grid = makePooled<GridViewBlock>()->render(list);
    // Columns fill from the top down, two tiles each: a tile of 191 x 127 takes a step of 193 x
    // 129. The third tile opens a second column, so three tiles need the same 386 x 258 as four.
    EXPECT_THAT(placesOn(grid), ElementsAre(Vec2{0, 129}, Vec2{0, 0}, Vec2{193, 129}));
    EXPECT_EQ(grid->contentSize(), (Size{386, 258}));
    EXPECT_EQ(makePooled<GridViewBlock>()->render(listOf(4))->contentSize(), (Size{386, 258}));
}

TEST_F(Blocks, AChartHasRowsUnderItsHeader) {
    const auto chart = [](const ListViewData& list) { return makePooled<ChartViewBlock>()->render(list); };
    const auto squares = [](int count) { return listOf(count, "alphabetsChartTemplate"); };
    // The first item is the header and the rest stand three to a row: 7 items leave 6 for two
    // rows, and 8 leave 7, which need a third.
    for (const auto& [items, rows] : std::map<int, float>{{1, 0}, {2, 1}, {7, 2}, {8, 3}}) {
        const Node* node = chart(squares(items));
        EXPECT_EQ(node->contentSize(), (Size{568, 162 + 167 * rows + 20})) << items;
        EXPECT_EQ(std::ssize(node->children()), items);
    }
    // The height is 162 + 2 x 167 + 20 = 516, so the header sits at 516 - 162 = 354. The rows
    // follow at 192 and 192 - 167 = 25.
    EXPECT_THAT(placesOn(chart(squares(5))),
                ElementsAre(Vec2{0, 354}, Vec2{35, 192}, Vec2{202, 192}, Vec2{369, 192}, Vec2{35, 25}));
    EXPECT_EQ(chart(listOf(3, "numbersBigObjectTemplate"))->contentSize().height, 256 + 261 * 3 + 20);
    // Without items even the header's height and the margin fall away.
    EXPECT_EQ(chart({})->contentSize().height, 0);

    ListViewData withoutWidth = squares(1);
    withoutWidth.items.push_back(wrapper("ClusterWrapperTemplate", "missing"));
    // An item that takes up no room still opens a row, of which only the gap of 5 remains.
    EXPECT_EQ(chart(withoutWidth)->contentSize().height, 162 + 5 + 20);
}

TEST_F(Blocks, SomeLeaveTilesWhereTheyPlacedThemselves) {
    const auto record = std::make_shared<LargeImgTileTemplateSchema>();
    record->x = 30;
    record->y = 40;
    const Items items{makeItem("AbsolutePositionTemplateSchema", record)};
    // The same items go through two blocks; both must take the whole page and leave the tile at
    // its own {30, 40}.
    const auto sheet = std::make_shared<AbsolutePositionViewBlockSchema>(items);
    for (const Node* block : {makePooled<AbsolutePositionViewBlock>()->render(sheet),
                              makePooled<FluidListViewBlock>()->render(std::make_shared<ListViewData>(items))}) {
        EXPECT_EQ(block->contentSize(), (Size{568, 320}));
        EXPECT_EQ(block->children().at(0)->boundingBox(), (Rect{{30, 40}, {191, 127}}));
    }
    // The grid expects another kind of data and shows nothing rather than misread this one.
    EXPECT_THAT(makePooled<GridViewBlock>()->render(sheet)->children(), IsEmpty());
}

TEST_F(Blocks, AShortClusterShowsOnlyIfThePageFactoryMakesItsBlock) {
    // Registers a creator under the block's name, replacing the one before, and then loads the
    // same cluster again. A creator that gives null, or a node that is no block, must lead to an
    // empty box and not to a crash.
    const auto boxWith = [](ZanuApp::Common::BigFactory::NodeCreator creator) {
        ZanuApp::Common::BigFactory::registerwithFactory("TintWell.HomeTilesListViewBlock", std::move(creator));
        return TemplateFactory::Load(wrapper("ClusterWrapperTemplateV2", "short"))->boundingBox();
    };
    EXPECT_EQ(boxWith([](auto&&...) { return nullptr; }), Rect{});
    EXPECT_EQ(boxWith([](auto&&...) { return Node::create(); }), Rect{});
    EXPECT_EQ(boxWith([](auto&&...) { return makePooled<GridViewBlock>(); }), (Rect{{}, {141, 258}}));
}

TEST_F(Blocks, OnlyAHorizontalTableGivesItsCellsMargins) {
    TableViewLayer* const row = show(TableViewLayer::create(ScrollDirection::Horizontal));
    // The layer can be asked for its cells before it has anything to show.
    EXPECT_EQ(row->numberOfCellsInTableView(nullptr), 0U);
    ListViewData list = listOf(3);
    list.items.insert(list.items.begin() + 1, item("promoTileTemplate"));
    TableView* const table = row->render(list);
    EXPECT_EQ(row->childByTag(2000), table);
    EXPECT_EQ(table->worldBox(), (Rect{{0, 27}, {568, 258}}));
    // Tiles carry the tag 5000 plus their index in the list, and the first cell has a left margin
    // of 46.
    EXPECT_EQ(table->cellAtIndex(0)->childByTag(5000)->worldBox().minX(), 46);
    // The item without a tile keeps its index but gets no width, so cell 2 follows cell 0
    // directly, one step of 191 + 10 further on.
    EXPECT_EQ(table->cellAtIndex(2)->childByTag(5002)->worldBox().minX(), 46 + 201);
    // Cells 0, 2 and 3 are 46 + 201, 201 and 211 wide, 659 in all; the last one has 10 more on its
    // right.
    EXPECT_EQ(table->container()->contentSize().width, 46 + 201 + 201 + 211);
    // The same items without the layout attribute give a table without a size.
    EXPECT_EQ(row->render({.items = list.items})->worldBox(), Rect{});

    TableViewLayer* const column = TableViewLayer::create(ScrollDirection::Vertical);
    TableView* const upright = column->render(listOf(3));
    // In a column a cell is just as large as its tile, and the tile sits in its corner.
    EXPECT_EQ(column->tableCellSizeForIndex(upright, 0), (Size{191, 127}));
    EXPECT_EQ(upright->cellAtIndex(0)->childByTag(5000)->position(), Vec2{});
}

TEST_F(Blocks, AMeasuredTileWaitsForItsCellAndGoesWithItsHost) {
    for (const bool taken : {true, false}) {
        const ListViewData list{.items = {item("largeImgTileTemplate")}};  // without a frame no cell is in view
        TableViewLayer* const host = show(TableViewLayer::create(ScrollDirection::Vertical));
        TableView* const table = host->render(list);
        // render() makes the tile to learn its size and leaves it in the item. It has to last
        // until a cell asks for it, even over several frames.
        const Engine::Weak<Node> measured = list.items[0]->cachedNode.get();
        stepFrames(2);
        ASSERT_TRUE(measured);
        if (taken) {
            // The cell is asked for directly and not by the table, so nothing holds on to it and
            // it goes at the next frame, together with its tile.
            EXPECT_EQ(host->tableCellAtIndex(table, 0)->childByTag(5000), measured.get());
        } else {
            host->removeFromParent();
        }
        stepFrames();
        // The list is still alive at this point, so its item must not keep the tile either.
        EXPECT_FALSE(measured);
    }
}

TEST_F(Blocks, TheScrollHostLinesAllItsTilesUp) {
    const Engine::ScrollView* view = show(ScrollviewLayer::create())->render(listOf(3));
    EXPECT_EQ(view->tag(), 2000);
    EXPECT_EQ(view->worldBox(), (Rect{{0, 27}, {568, 238}}));
    // A first margin of 46, then steps of 191 + 30 = 221; the third tile ends with its gap at 488
    // + 221 = 709, the container's width.
    EXPECT_THAT(placesOn(view->container()), ElementsAre(Vec2{46, 0}, Vec2{267, 0}, Vec2{488, 0}));
    EXPECT_EQ(view->container()->contentSize(), (Size{709, 238}));
}

TEST_F(Blocks, TheListViewTurnsPagesUpToItsEnds) {
    CustoListView* const list = show(CustoListView::create({500, 100}));
    const auto percentAfter = [&](void (CustoListView::*turn)(Object*)) {
        (list->*turn)(nullptr);
        // Lets the turn finish before the percentage is read.
        stepSeconds(0.7F);
        return std::lround(list->getScrollPercent());
    };
    // With nothing to scroll the answer must be 0, not the result of a division by zero.
    EXPECT_EQ(percentAfter(&CustoListView::scrollLeft), 0);
    list->setContainerSize({1000, 100});
    list->setContentOffset({-250, 0});
    // 1000 points in a view of 500 leave 500 to scroll, and 250 is half of that.
    EXPECT_EQ(list->getScrollPercent(), 50);
    // A turn moves by 90 percent and stops at the ends: 50 + 90 becomes 100, 100 - 90 is 10, and
    // 10 - 90 becomes 0.
    EXPECT_EQ(percentAfter(&CustoListView::scrollLeft), 100);
    EXPECT_EQ(percentAfter(&CustoListView::scrollRight), 10);
    EXPECT_EQ(percentAfter(&CustoListView::scrollRight), 0);
}

class Pages : public FrameworkTest {
protected:
    using FrameworkTest::FrameworkTest;

    /// The controller is gone before the page is used.
    template <class Controller = PageController>
    Node* showPage(const std::string& id) {
        Controller controller;
        controller.setPageId(id);
        // Must succeed even for an id without a file; such a page is merely empty.
        EXPECT_TRUE(controller.initialize());
        // Goes in first, so that the page stands on white.
        show(Engine::ColorLayer::create(Engine::withAlpha(Engine::kWhite)));
        // show() takes the node into the scene before the controller is destroyed at the end of
        // this method.
        return show(controller.node());
    }

    // Goes round the page controller: it reads the page's data itself and renders only the panel,
    // as a column and without a title. The page has to exist, since its panel is used unchecked.
    Node* showUpright(const std::string& id) {
        ChartPanelController controller;
        controller.initialize();
        PageModelBase model(PageModelBase::processPageDataSchema);
        return show(controller.render(model.fetchData({"json/pages/" + id + ".json"}).as<PageDataSchema>()->panel));
    }

    void fling(Vec2 travel, int times) {
        const Vec2 middle{280, 160};
        for (int count = 0; count < times; ++count) {
            // The stroke is centred on the middle of the screen, so both its ends lie on the
            // table.
            drag(middle - travel / 2, middle + travel / 2, 8);
        }
        // Time enough to coast and spring back, so that offsets can be compared exactly.
        stepSeconds(3);
    }

    Vec2 offset() { return find<TableView>()->contentOffset(); }
};

TEST_F(Pages, APageHasItsTitleAndItsClustersInARow) {
    const Node* page = showPage("Zoo");
    EXPECT_EQ(ZanuApp::Services::PlatformServices::getInstance()->rootNode.get(), page);
    EXPECT_EQ(ZanuApp::Services::PlatformServices::getInstance()->pageId, "Zoo");
    // The title is the last child and is therefore drawn above the table.
    const auto* const title = dynamic_cast<const Engine::Label*>(page->children().back().get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->worldBox().origin, (Vec2{46, 285}));
    EXPECT_FLOAT_EQ(title->fontSize(), 14.2F);  // in step with the design's width
    EXPECT_EQ(title->color(), Engine::kBlack);
    EXPECT_THAT(textsShown(page), testing::Contains("AT THE ZOO").Times(2));

    TableView* const table = find<TableView>();
    EXPECT_EQ(table->worldBox(), (Rect{{0, 28}, {568, 320}}));
    // The second grid starts at 46 + 689 = 735, beyond the width of 568, and has no cell until the
    // table is scrolled.
    table->setContentOffset({-400, 0});
    EXPECT_THAT(findAll<GridViewBlock>(), testing::SizeIs(2));
    EXPECT_EQ(findAll<GridViewBlock>().at(0)->worldBox(), (Rect{{46 - 400, 28}, {214 + 193 + 141 + 141, 258}}));
    // The clusters follow each other without a gap: the second starts where the 689 points of the
    // first end.
    EXPECT_EQ(findAll<GridViewBlock>().at(1)->worldBox(), (Rect{{46 - 400 + 689, 28}, {278 + 278, 258}}));
}

TEST_F(Pages, ATileAnswersATapAndNoDrag) {
    // The fixture page names this sound, which is taken from the built assets under the path where
    // the page looks for it.
    std::filesystem::copy_file(buildFolder() / "assets/audio_mid/app/animals/cat.mp3",
                               assetPathToWrite("audio_mid/audio/MeloDrift/cat.mp3"));
    // Gives the tile that opens a book somewhere to go.
    registerBlankPage("Book");
    showPage("Zoo");
    // Looked up anew each time, since scrolling moves the tile.
    const auto cat = [&] { return centreOf(findByImage("app/pictures/cat_thumb.png")); };

    drag(cat(), cat() + Vec2{30, 0});
    stepSeconds(2);
    // Crosswise strokes that end on the tile, one quick and one slow. The list does not scroll
    // that way, but they are no taps either.
    drag(cat() - Vec2{0, 120}, cat(), 4);
    stepSeconds(1);
    drag(cat() - Vec2{0, 120}, cat(), 40);
    stepSeconds(1);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    // A press shrinks a tile, so each one must be back at full size after the strokes.
    EXPECT_THAT(findAll<UIElement>(), testing::Contains(testing::Property(&Node::scale, 1)).Times(testing::Ge(7)));

    // Within five points on both axes this still counts as a tap.
    drag(cat(), cat() + Vec2{4, 3}, 2);
    stepSeconds(0.3F);
    EXPECT_THAT(effectsHeard(), ElementsAre("audio_mid/audio/MeloDrift/cat.mp3"));

    tapOnce(centreOf(findByImage("app/panorama/cover.png")));
    finishSceneChange();
    EXPECT_EQ(currentAddress(), addressOf("Book"));
}

TEST_F(Pages, ATileIsDeafWhereItsListHidesIt) {
    // Moves the table's right edge to 568 - 300 = 268. The bird at 310 is still on the screen and
    // inside its tile, but no longer inside the list.
    showPage("Zoo")->setPositionX(-300);
    const Vec2 bird{300 + 10, 240};  // beyond the table's right edge
    ASSERT_TRUE(findByImage("app/pictures/bird_thumb.png")->parent()->containsWorldPoint(bird));
    tapOnce(bird);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_F(Pages, ScrollingToAndFroLeavesNothingBehind) {
    for (const bool upright : {false, true}) {
        const Vec2 onwards = upright ? Vec2{0, 300} : Vec2{-500, 0};
        const Engine::Weak<Node> page = upright ? showUpright("Zoo") : showPage("Zoo");
        const Vec2 start = offset();
        const float length = find<TableView>()->container()->contentSize().width;
        const auto toAndFro = [&] {
            fling(onwards, 6);
            // The far end is offset 0 for the column, which starts at a negative offset, and 568 -
            // length for the row.
            EXPECT_EQ(offset(), upright ? Vec2{} : (Vec2{568 - length, 0}));
            // The first tiles must be gone by now, not just out of sight.
            EXPECT_FALSE(findByText("CAT"));
            fling(-onwards, 6);
            EXPECT_EQ(offset(), start);
            return Object::liveCount();
        };
        const int live = toAndFro();
        // The first round may fill caches; from then on a round must leave the count of objects as
        // it was.
        EXPECT_EQ(toAndFro(), live);
        EXPECT_THAT(effectsPlayed(), IsEmpty());

        const Engine::Weak<UIElement> tile = find<UIElement>();
        page->removeFromParent();
        // Checked without a frame in between, so nothing but the page may have held the tile.
        EXPECT_FALSE(page || tile);
    }
}

TEST_F(Pages, MissingFilesAndEmptyControllersShowNothing) {
    writeAsset("json/pages/Damaged.json", "{\"title\": ");
    for (const Node* page : {showPage("Missing"), showPage("Damaged"), showPage<RhymePageController>("Missing"),
                             showPage<ColorPageController>("Zoo"), makePooled<ChartPageView>()->render({}),
                             showPage("../pages/Zoo"), showPage("/pages/Zoo")}) {
        EXPECT_THAT(textsShown(page), IsEmpty());
        EXPECT_FALSE(find<TableView>(page));
    }

    PageController controller;
    // This child is there before initialize() adds the panel, which therefore comes last.
    controller.addChild(std::make_unique<ChartPageController>());
    controller.setPageId("Rhyme");  // a file of another kind
    controller.initialize();
    EXPECT_EQ(controller.children().back()->name(), "PanelController");
    // The table is made all the same, but has no cells.
    EXPECT_THAT(find<TableView>(controller.node())->container()->children(), IsEmpty());
    // The two ids that contain a path are refused; the id without a file and the damaged page are
    // not counted here.
    EXPECT_EQ(timesLogged("Refused the id"), 2);
}

TEST_F(Pages, AHugePageShowsItsFirstClustersAndItems) {
    // As large as such files may be, and every cluster shown as large as one may be
    const auto cluster = [](int count) {
        const std::string tile = R"({"type": "smallTileTemplateV2", "data": {"image": "app/pictures/cat_thumb.png"}})";
        std::string items = tile;
        // Starts at 1 because the first tile is already in the string; the clusters below are
        // joined in the same way.
        for (int item = 1; item < count; ++item) {
            items += ", " + tile;
        }
        return R"({"viewBlocks": [{"type": "GridViewBlock", "data": [)" + items + "]}]}";
    };
    writeAsset("json/clusters/endless.json", cluster(12'000));
    writeAsset("json/clusters/full.json", cluster(ClusterDataSchema::kMostItems));
    std::string clusters = R"("json/clusters/endless.json")";
    for (int more = 1; more < 30'000; ++more) {
        clusters += R"(, "json/clusters/full.json")";
    }
    writeAsset("json/pages/Huge.json", R"({"clusters": [)" + clusters + "]}");

    const Node* page = showPage("Huge");
    stepFrames();
    // Each cluster takes itself and its items of the budget, and sixteen of the largest fit
    const std::size_t shown = PanelDataSchema::kMostTiles / (1 + ClusterDataSchema::kMostItems);
    // A cluster of 64 items costs 65, so sixteen of them take 1040 of the budget.
    EXPECT_EQ(shown, PanelDataSchema::kMostWholeClusters);
    EXPECT_EQ(timesLogged("A page lists 30000 clusters, and only the first " + std::to_string(shown) + " are shown"),
              1);
    EXPECT_EQ(timesLogged("A cluster lists 12000 items, and only the first 64 are shown"), 1);
    // The first grid belongs to the cluster with 12000 items, so this counts what is really drawn
    // after the cut.
    const auto sprites = findAll<Engine::Sprite>(findAll<GridViewBlock>(page).at(0));
    EXPECT_EQ(std::ranges::count_if(
                  sprites, [](const Node* sprite) { return showsImage(sprite, "app/pictures/cat_thumb.png"); }),
              64);
    PageModelBase model(PageModelBase::processPageDataSchema);
    // The limit already applies when the file is read, so the views never see the surplus
    // clusters.
    EXPECT_EQ(model.fetchData({"json/pages/Huge.json"}).as<PageDataSchema>()->panel->clusters.size(), shown);
}

TEST_F(Pages, TheTwoPanelsDifferInDirectionOpacityAndFrame) {
    PageModelBase model(PageModelBase::processPageDataSchema);
    const auto panel = model.fetchData({"json/pages/Zoo.json"}).as<PageDataSchema>()->panel;
    const auto look = [&](ControllerBase&& controller) {
        controller.initialize();
        const Node* view = show(controller.render(panel));
        const TableView* table = find<TableView>(view);
        return std::tuple{controller.name(), view->opacity(), table->direction(), table->worldBox()};
    };
    // The row starts out fully transparent and stands 28 points up, where the column is opaque and
    // starts at the bottom.
    EXPECT_EQ(look(PanelController()),
              std::tuple("PanelController", 0, ScrollDirection::Horizontal, Rect{{0, 28}, {568, 320}}));
    EXPECT_EQ(look(ChartPanelController()),
              std::tuple("ChartPanelController", 255, ScrollDirection::Vertical, Rect{{0, 0}, {568, 320}}));
}

TEST_F(Pages, ARhymeReplacesAllSoundAndLeavesTheVolumeAlone) {
    auto* const audio = ZanuApp::Common::AudioManager::getInstance();
    Engine::AudioEngine& mixer = Engine::AudioEngine::get();
    for (const bool musicOn : {true, false}) {
        audio->playBackgroundMusicFromId("app_bg_music", 1);
        audio->toggleMusic(musicOn);
        const float volume = mixer.musicVolume();
        // Played in a loop, so it could not simply have ended by itself when the page is expected
        // to have stopped it.
        const auto effect = mixer.playEffect("app/piano/do.mp3", true);
        ASSERT_TRUE(mixer.isEffectPlaying(effect));

        const Node* page = showPage<RhymePageController>("Rhyme");
        EXPECT_EQ(findByImage("catalogue/meadow.png", page)->worldBox().origin, Vec2{});
        EXPECT_FALSE(mixer.isEffectPlaying(effect));
        // The rhyme's music is set even while music is switched off; only then nothing is heard,
        // and the volume stays what it was.
        EXPECT_EQ(mixer.musicPath(), "app/sfx/background_1.mp3");
        EXPECT_EQ(mixer.musicVolume(), volume);
        EXPECT_EQ(musicHeard(), musicOn ? mixer.musicPath() : "");
    }
}

class PageLook : public Pages, public testing::WithParamInterface<Size> {
protected:
    PageLook() : Pages(GetParam()) {}

    /// Saves each screenful, and answers the texts that came by.
    std::set<std::string> leafThrough(const std::string& name, int screenfuls) {
        std::set<std::string> texts;
        for (int index = 0; index < screenfuls; ++index) {
            // Five screenfuls stop at 0, 20, 40, 60 and 80 percent. The jump takes no time, and
            // the frame after it brings in the cells.
            find<TableView>()->scrollToPercent(100.0F * index / screenfuls, 0);
            stepFrames();
            // Texts are gathered on the way, since those of earlier screenfuls vanish with their
            // cells.
            std::ranges::copy(textsShown(), std::inserter(texts, texts.end()));
            // The screen is part of the name, so runs on other screens do not overwrite the
            // picture.
            saveScreenshot(name + EveryScreenTest::nameOf({GetParam(), 0}) + "_" + std::to_string(index));
        }
        return texts;
    }
};
ON_EVERY_SCREEN(PageLook);

TEST_P(PageLook, EveryTemplateComesIntoViewEitherWay) {
    const auto everything = testing::IsSupersetOf({"CAT", "DUCK", "MORE", "Kitten", "LET US COUNT", "SIX", "ROOSTER"});
    Node* const page = showPage("Everything");
    EXPECT_THAT(leafThrough("framework_row_", 5), everything);
    // Leaves the column's table as the one that find() meets.
    page->removeFromParent();
    showUpright("Everything");
    EXPECT_THAT(leafThrough("framework_column_", 4), everything);
}

TEST_P(PageLook, AChartOfNumbersStaysBelowTheTitle) {
    const Node* title = showPage("Zoo")->children().back();
    EXPECT_THAT(leafThrough("framework_titled_", 2), testing::Contains("AT THE ZOO"));
    // Two screenfuls stop at 50 percent, so the end has to be reached separately.
    find<TableView>()->scrollToPercent(100, 0);
    stepFrames();
    // The chart exists only while its cell is in view, so this also shows that the scroll has
    // reached it.
    ASSERT_TRUE(find<ChartViewBlock>());
    EXPECT_LT(find<ChartViewBlock>()->worldBox().maxY(), title->worldBox().minY());
}

}  // namespace
