/*
 * Checks the colour tables and the menus built from them. The table tests call static lookups and
 * need no app. The menu tests launch a blank page, show a board and tap its items; a tap sets the
 * picker's colour, plays a sound, moves the star and sends an event that the fixture counts. The
 * picker is a single shared instance, so the tests read its state right after the taps that set
 * it.
 */
#include <set>

#include "coloring/colors/ColorPicker.h"
#include "core/util/Colors.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "support/app/AppTest.h"
#include "ui/dom/DomUtils.h"

namespace {

using Engine::Color3;
using Engine::Color4;
using Engine::MenuItem;
using testing::ElementsAre;
using testing::EndsWith;
using ZanuApp::Controls::ColorPicker;

TEST(ColorTables, ConvertBetweenNamesCodesAndIndices) {
    for (const char* code : ColorPicker::colorList) {
        // Going from code to name and back would fail if two codes shared a name.
        EXPECT_EQ(ColorPicker::getColorCode(ColorPicker::getColorName(code)), code);
    }
    // Names are matched exactly, case included, and an unknown one gives black: "Red" is not
    // "red".
    const std::map<std::string, std::string> codes{{"red", "FF0000"},  {"color_emarald", "008A00"}, {"grey", "696969"},
                                                   {"Red", "000000"},  {"emerald", "000000"},       {"", "000000"},
                                                   {"white", "FFFFFF"}};
    for (const auto& [name, code] : codes) {
        EXPECT_EQ(ColorPicker::getColorCode(name), code) << name;
    }
    // Codes are matched by case too, but a miss in this direction gives an empty name.
    EXPECT_EQ(ColorPicker::getColorName("008a00"), "");
    // 138 is 0x8A, so this is 008A00, the colour of index 1; the alpha of 7 plays no part. The
    // index comes back as text, and is empty when there is no match.
    EXPECT_EQ(ColorPicker::getColorIndexFromColor4B({0, 138, 0, 7}), "1");
    EXPECT_EQ(ColorPicker::getColorIndexFromColor4B({165, 42, 42, 255}), "");
    EXPECT_EQ(ColorPicker::getColor4BFromColorIndex(13), "800080");
    EXPECT_EQ(ColorPicker::getColor4BFromColorIndex(15), "000000");
    EXPECT_EQ(ColorPicker::getColor4BFromColorIndex(-1), "000000");
}

TEST(ColorTables, RandomColorsLeaveOutOnlyTheUnwantedOne) {
    std::set<std::string> drawn;
    // With 22 colours drawn evenly, the chance that 2000 draws miss one of them is below one in
    // 10^38, so the count is dependable.
    for (int draw = 0; draw < 2000; ++draw) {
        drawn.insert(
            ZanuApp::Common::Utilities::color4bToHex(withAlpha(ColorPicker::getRandColorExcept(Engine::kWhite))));
    }
    EXPECT_EQ(drawn.size(), 22U);
    EXPECT_FALSE(drawn.contains("FFFFFF"));
    EXPECT_THAT(ColorPicker::getRandUISafeColorList(),
                ElementsAre("008000", "0000FF", "FF0000", "FF00FF", "F472D0", "FF8000", "FFFF00", "A52A2A", "663399"));
}

// The listener belongs to the scene, so the page has to be launched before it is added.
class ColorMenus : public AppTest {
protected:
    static constexpr const char* kSwatch = "common/chrome/quiz/colorbg.png";

    ColorMenus() {
        launchOnBlankPage();
        Engine::EventDispatcher::get().add(Engine::CustomListener{"menuItemColorChanged", [this] { ++picks; }},
                                           scene());
    }

    // The star is a child with tag 51; null means that the item is not the chosen one.
    static Engine::Node* starOn(const Engine::Node* item) { return item->childByTag(51); }

    // Initialised before the constructor's body, and so before the page is launched.
    ColorPicker& picker = *ColorPicker::getInstance();
    int picks = 0;
};

TEST_F(ColorMenus, APickSetsTheColorSaysItAndMovesTheStar) {
    const auto items = findAll<MenuItem>(show(picker.getNode()));
    ASSERT_EQ(items.size(), 15U);
    EXPECT_TRUE(ColorPicker::noColorSelected());

    // Two picks in a row: the second must take the star off the first and remember that item as
    // the previous one.
    tap(items[1]);
    tap(items[3]);
    EXPECT_EQ(picker.getColor(), (Color4{0x1B, 0xA1, 0xE2, 255}));
    // An item that was not picked shows its own colour.
    EXPECT_EQ(pixelAt(centreOf(items[2])), (Color4{0, 0, 255, 255}));
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("/emerald.mp3"), EndsWith("/cyan.mp3")));
    EXPECT_EQ(starOn(items[1]), nullptr);
    EXPECT_NE(starOn(items[3]), nullptr);
    EXPECT_EQ(picker.getPreviouslyActiveItem(), items[1]);
    EXPECT_EQ(picks, 2);

    // Picking the chosen item again must not add a second star, which would raise the number of
    // children. It then counts as its own predecessor.
    tap(items[3]);
    EXPECT_EQ(items[3]->children().size(), 3U);
    EXPECT_EQ(picker.getPreviouslyActiveItem(), items[3]);
    // Once the items are gone the picker must forget them, or it would hand out a dangling
    // pointer.
    scene()->removeAllChildren();
    EXPECT_EQ(picker.getPreviouslyActiveItem(), nullptr);
}

TEST_F(ColorMenus, ABoardsCodeGivesTheColorAndItsIndexTheSound) {
    // Each entry gives index, code, image and position. The first sets index against code: red
    // comes from the code, brown.mp3 from index 15. The second has neither, the third has a code
    // but an index without a sound, and the last names an image that does not exist.
    const auto items = findAll<MenuItem>(show(picker.getColorBoardWithCustomMenu({{15, "FF0000", kSwatch, 50, 50},
                                                                                  {-1, "", kSwatch, 150, 50},
                                                                                  {99, "FFFFFF", kSwatch, 250, 50},
                                                                                  {0, "", "gone.png"}},
                                                                                 {77, 77})));
    EXPECT_EQ(items[0]->normalImage()->color(), (Color3{255, 0, 0}));
    EXPECT_EQ(items[1]->normalImage()->color(), Engine::kWhite);

    tap({50, 50});
    // No colour belongs to this item, so the picker keeps the red of the tap before; the star
    // moves and the event is sent all the same.
    tap({150, 50});
    EXPECT_EQ(picker.getColor(), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(starOn(items[1])->color(), Engine::kWhite);
    tap({250, 50});
    // The star is black on the item whose code is white, and white on the one without a code.
    EXPECT_EQ(starOn(items[2])->color(), Engine::kBlack);
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("/brown.mp3")));
    EXPECT_EQ(picks, 3);
}

TEST_F(ColorMenus, APencilIsATintedOverlayOnAPlainBase) {
    // The code is empty, so the blue of the overlay comes from index 2. Both layers are filled in
    // from one image template and must cover the same box, or the tint would stray from the
    // outline.
    auto* const item =
        find<MenuItem>(show(picker.getPencilColorBoard({{2, "", "common/chrome/quiz/pencil_{0}.png", 10, 20}})));
    const auto layers = findAll<Engine::Sprite>(item);
    ASSERT_EQ(layers.size(), 2U);
    EXPECT_TRUE(showsImage(layers[0], "common/chrome/quiz/pencil_1.png"));
    EXPECT_TRUE(showsImage(layers[1], "common/chrome/quiz/pencil_2.png"));
    EXPECT_EQ(layers[0]->worldBox(), layers[1]->worldBox());
    EXPECT_EQ(layers[0]->color(), Engine::kWhite);
    EXPECT_EQ(layers[1]->color(), (Color3{0, 0, 255}));
    EXPECT_EQ(*ZanuApp::Common::DomUtils::getData<Engine::Vec2>(item, "DefaultPositions"), (Engine::Vec2{10, 20}));
}

}  // namespace
