#include "FrameworkTest.h"
#include "framework/gestures/UIElement.h"
#include "framework/models/ClusterModelBase.h"
#include "framework/models/ClusterModelBaseV2.h"
#include "framework/models/PageModelBase.h"
#include "framework/style/CssClassFactory.h"
#include "framework/templates/buttonView.h"
#include "framework/templates/imageTileView.h"

namespace {

using namespace ZanuApp::Controls;
using namespace ZanuApp::Schema;
using Engine::Node;
using Engine::Size;
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using ClusterFiles = FrameworkTest;
using Styles = FrameworkTest;
using Tiles = FrameworkTest;

TEST_F(ClusterFiles, AllItemsJoinOneBlockOfTheLastKind) {
    const auto cluster = ModelBase::processClusterDataSchema(parsed(R"({"title": "t", "viewBlocks": [
        {"type": "ChartViewBlock", "data": [{"type": "adTile300x250"}, {"type": "WideHeaderTemplate"}]},
        {"type": "ListViewBlock", "data": [{"type": "promoTileTemplate"}]}]})"));
    EXPECT_EQ(cluster->title, "t");
    ASSERT_EQ(cluster->viewBlocks.size(), 1U);
    EXPECT_EQ(cluster->viewBlocks[0].type, "GridViewBlock");
    const ListViewData& list = *cluster->viewBlocks[0].data;
    EXPECT_EQ(list.attributes, (Attributes{{"layout", "QVM.ListView"}}));
    ASSERT_EQ(list.items.size(), 2U);
    EXPECT_EQ(list.items[1]->templateName, "promoTileTemplate");

    for (const auto& [type, kind] : Attributes{{"HomeTilesListViewBlock ChartViewBlock", "ChartViewBlock"},
                                               {"My.HomeTilesListViewBlock2", "HomeTilesListViewBlock"},
                                               {"SelectionTilesListViewBlock", "SelectionTilesListViewBlock"}}) {
        const auto file = parsed(R"({"viewBlocks": [{"type": ")" + type + R"("}]})");
        EXPECT_EQ(ModelBase::processClusterDataSchema(file)->viewBlocks[0].type, kind);
    }
    EXPECT_THAT(ModelBase::processClusterDataSchema(parsed("[]"))->viewBlocks.at(0).data->items, IsEmpty());
}

TEST_F(ClusterFiles, EachTemplateReadsItsOwnKeys) {
    const Item small = readItem(parsed(R"({"type": "smallTileTemplateV2", "name": "n", "title": "outer",
                                         "data": {"image": "i", "locked": true}})"));
    const auto& tile = small->record<SmallTileTemplateV2Schema>();
    EXPECT_THAT((std::array{tile.type, tile.tileType, tile.title, tile.tileImage, tile.image}),
                ElementsAre("n", "smallTileTemplateV2", "outer", "i", ""));
    EXPECT_TRUE(tile.locked && !tile.rateuslocked);
    const auto titled = parsed(R"({"type": "promoTileTemplate", "title": "outer", "data": {"title": "inner"}})");
    EXPECT_EQ(readItem(titled)->record<TileTemplateSchema>().title, "inner");

    const std::map<std::string, std::array<std::string, 4>> expected{
        {"largeImgTileTemplate", {"i", "t", "c", "b"}},   {"homePageModuletile", {"i", "t", "", ""}},
        {"wideHeaderTemplate", {"", "t", "", "F2F2F2"}},  {"genericChartTemplate", {"i", "x", "c", "F2F2F2"}},
        {"numberChartTemplate", {"", "", "c", "F2F2F2"}}, {"alphabetsChartTemplate", {"i", "", "c", "F2F2F2"}},
        {"alphabetBigObjectTemplate", {"i", "", "c", ""}}};
    for (const auto& [type, fields] : expected) {
        const Item read =
            item(type, R"({"image": "i", "title": "t", "text": "x", "clicktarget": "c", "backgroundColor": "b"})");
        const auto& record = read->record<TileTemplateSchema>();
        EXPECT_EQ((std::array{record.image, record.title, record.clicktarget, record.backgroundColor}), fields) << type;
    }
}

TEST_F(ClusterFiles, EachModelGetsItsOwnReadingOfAFile) {
    const ZanuApp::Services::Query query{.localPath = "json/clusters/short.json"};
    EXPECT_FALSE(PageModelBase().fetchData(query));

    const auto longForm = ClusterModelBase().fetchData(query).as<ClusterDataSchema>();
    EXPECT_THAT(longForm->viewBlocks[0].data->items, IsEmpty());
    EXPECT_EQ(PageModelBase().fetchData(query).as<ClusterDataSchema>(), longForm);

    const auto shortForm = ClusterModelBaseV2().fetchData(query).as<ClusterDataSchema>();
    EXPECT_EQ(shortForm->title, "");
    EXPECT_EQ(shortForm->viewBlocks[0].type, "HomeTilesListViewBlock");
    const auto& dog = shortForm->viewBlocks[0].data->items.at(1)->record<SmallTileTemplateV2Schema>();
    EXPECT_EQ(dog.type, "dog");
    EXPECT_EQ(dog.tileImage, "app/pictures/dog_thumb.png");

    EXPECT_TRUE(PageModelBase(PageModelBase::processRhymePageSchema).fetchData(query).as<RhymePageSchema>());
    EXPECT_FALSE(ClusterModelBase().fetchData({.localPath = "json/clusters/missing.json"}));
}

TEST_F(Styles, BoxesFollowTheVisibleArea) {
    const std::map<std::string, CssClass> boxes{{"PanelView", {.height = 320, .width = 568, .y = 28}},
                                                {"VerticalPanelView", {320, 568}},
                                                {"CountItemsLayout", {320, 568}},
                                                {"QVM.ListView", {.height = 258, .width = 568, .y = 27}},
                                                {"QVM.GameTile", {127, 191, 10}},
                                                {"QVM.HomeTile", {256, 384, 25, 46}},
                                                {"ZK5.BigTile", {256, 192}},
                                                {"ZK5.SmallTile", {84, 139, 10}},
                                                {"ZK5.MoreTile", {46, 139}},
                                                {"ZK5.ChartTile", {174, 162}},
                                                {"ZK5.NumberChartTile", {95, 95}},
                                                {"ZK5.AlphabetChartTile", {162, 162}},
                                                {"ZK5.NumberBigTile", {256, 256}},
                                                {"ZK5.AlphabetBigTile", {256, 256}},
                                                {"panelView", {}},
                                                {"PanelView ", {}},
                                                {"", {}}};
    for (const auto& [name, box] : boxes) {
        EXPECT_EQ(CssClassFactory::GetCssClass(name), box) << name;
    }
    const Engine::Rect cropped{{0, 10}, {568, 300}};
    EXPECT_EQ(CssClassFactory::GetCssClass("QVM.GameTile", cropped).size(), (Size{176, 117}));
    EXPECT_EQ(CssClassFactory::GetCssClass("ZK5.SmallTile", cropped).size(), (Size{128, 77}));
    EXPECT_EQ(CssClassFactory::GetCssClass("ZK5.MoreTile", cropped).height, 42);
}

TEST_F(Styles, ATileKeepsItsLastClassAndOtherNodesTakeNone) {
    Node* const tile = TemplateFactory::Load(item("largeImgTileTemplate"));
    Node* const advert = TemplateFactory::Load(item("adTile300x250"));
    CssClassFactory::addClass(tile, "QVM.HomeTile");
    CssClassFactory::addClass(advert, "QVM.HomeTile");
    EXPECT_EQ(CssClassFactory::GetCssClass(tile), CssClassFactory::GetCssClass("QVM.HomeTile"));
    EXPECT_FALSE(CssClassFactory::GetCssClass(advert));
}

TEST_F(Tiles, KeepTheirSizesWithoutAPicture) {
    const std::map<std::string, Size> sizes{
        {"largeImgTileTemplate", {191, 127}},     {"smallTileTemplateV2", {139, 84}},
        {"homePageModuletilev2", {212, 256}},     {"moreButtonTileTemplateV5", {139, 46}},
        {"genericChartTemplate", {162, 174}},     {"alphabetsChartTemplate", {162, 162}},
        {"numbersBigObjectTemplate", {276, 256}}, {"alphabetBigObjectTemplate", {276, 256}}};
    for (const auto& [type, size] : sizes) {
        for (const char* data : {"{}", R"({"image": "gone.png", "subItems": [{"image": "gone.png"}]})"}) {
            EXPECT_EQ(TemplateFactory::Load(item(type, data))->boundingBox(), (Engine::Rect{{}, size})) << type;
        }
    }
    EXPECT_EQ(TemplateFactory::Load(item("promoTileTemplate")), nullptr);
    EXPECT_EQ(TemplateFactory::Load(item("homePageModuletile")), nullptr);
    EXPECT_EQ(TemplateFactory::Load("largeImgTileTemplate"), nullptr);
}

TEST_F(Tiles, ScaleAndPlaceTheirPictures) {
    struct Case {
        const char* type;
        float height;
        float centreX;
    };
    const std::string square = "lindenvale/number_chart/circle_red.png";
    for (const auto& [type, height, centreX] :
         {Case{"largeImgTileTemplate", 101.6F, 95}, Case{"smallTileTemplateV2", 67.2F, 69},
          Case{"homePageModuletilev2", 230.4F, 116}, Case{"genericChartTemplate", 162, 81},
          Case{"alphabetsChartTemplate", 162, 81}, Case{"alphabetBigObjectTemplate", 179.2F, 128},
          Case{"numbersBigObjectTemplate", 204.8F, 129}}) {
        const std::string image = R"("image": ")" + square + '"';
        const Node* tile = TemplateFactory::Load(item(type, "{" + image + R"(, "subItems": [{)" + image + "}, {}]}"));
        const Node* picture = findByImage(square, tile);
        ASSERT_TRUE(picture) << type;
        EXPECT_NEAR(picture->worldBox().size.height, height, 0.01) << type;
        EXPECT_NEAR(centreOf(picture).x, centreX, 0.01) << type;
    }
}

TEST_F(Tiles, TitlesAreLookedUpButCaptionsAreNot) {
    const std::string data = R"({"title": "zoo", "text": "zoo", "number": "7", "alpha": "seven"})";
    const auto load = [&](const char* type) { return TemplateFactory::Load(item(type, data)); };
    EXPECT_THAT(textsShown(load("largeImgTileTemplate")), ElementsAre("AT THE ZOO"));
    EXPECT_THAT(textsShown(load("genericChartTemplate")), ElementsAre("ZOO"));
    EXPECT_THAT(textsShown(load("moreButtonTileTemplateV5")), ElementsAre("MORE"));
    EXPECT_NEAR(centreOf(findByText("AT THE ZOO", load("homePageModuletilev2"))).x, 10, 0.01);

    const auto heightOf = [&](const char* text, Node* root) { return findByText(text, root)->contentSize().height; };
    Node* const header = load("wideHeaderTemplate");
    EXPECT_EQ(header->contentSize(), (Size{568, heightOf("AT THE ZOO", header) + 15}));
    Node* const number = load("numberChartTemplate");
    EXPECT_EQ(number->contentSize(), (Size{95, heightOf("SEVEN", number) + heightOf("7", number)}));
}

TEST_F(Tiles, ATargetIsASoundAnAddressOrNothing) {
    const auto tapTarget = [&](const std::string& target) {
        scene()->removeAllChildren();
        tapOnce(centreOf(
            show(TemplateFactory::Load(item("smallTileTemplateV2", R"({"clicktarget": ")" + target + "\"}")))));
    };
    for (const char* idle : {"", "Home"}) {
        forgetLog();
        tapTarget(idle);
        EXPECT_THAT(logLines(), IsEmpty());
    }
    tapTarget("home");
    EXPECT_GT(timesLogged("home"), 0);

    tapTarget("ms-audio");
    tapTarget("0123456789abcde/ms-audio.mp3");
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("/audio/MeloDrift"), EndsWith("/audio/MeloDrift/ms-audio.mp3")));

    forgetEffects();
    scene()->removeAllChildren();
    tapOnce(centreOf(show(UIElement::create())));
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_F(Tiles, OnlyThePartsOfACardAnswer) {
    show(TemplateFactory::Load(item("alphabetBigObjectTemplate", R"({"letter": "Cc", "word": "Cat",
        "letterAudio": "ms-audio://data/letter", "wordAudio": "ms-audio://data/word",
        "imageAudio": "ms-audio://data/image", "clicktarget": "ms-audio://data/card"})")));
    for (const Vec2 point : {centreOf(findByText("Cc")), Vec2{10, 5}, centreOf(findByText("Cat")), Vec2{128, 128}}) {
        tapOnce(point);
    }
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("/letter"), EndsWith("/word"), EndsWith("/image")));
}

TEST_F(Tiles, TheStandAloneViewsDraw) {
    imageTileView tile;
    EXPECT_TRUE(tile.render({"app/pictures/cat_thumb.png", "Cat", ""}));
    show(tile.sprite())->setPosition({200, 160});
    const Node* band = findByImage("mtbs.png");
    ASSERT_TRUE(band);
    EXPECT_EQ(band->opacity(), 200);
    EXPECT_LT(centreOf(findByText("Cat")).distanceTo(centreOf(band)), 0.01);
    saveScreenshot("framework_image_tile");
    EXPECT_TRUE(tile.render({"gone.png", "Cat", ""}));

    buttonView button;
    EXPECT_TRUE(button.render({}));
    EXPECT_EQ(button.node()->contentSize(), (Size{43, 30}));
}

}  // namespace
