/*
 * Loads widget trees from JSON and checks what they draw, how they react and what is left out.
 * Each test hands its JSON to load(), which writes it as an asset and reads it back through
 * LayoutFile, so the path from file to nodes is covered. Bad entries inside a layout are dropped
 * or fall back to defaults, while a file that gives no root node yields null and one log line.
 */
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutFile.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class LayoutFiles : public EngineTest {
protected:
    LayoutFiles() : EngineTest({200, 200}) {}

    // Every call overwrites the same file, so log lines about it are found under one name.
    Node* load(std::string_view json) {
        writeAsset("layout.json", json);
        return LayoutFile::load("layout.json");
    }
};

TEST_F(LayoutFiles, BuildsATreeThatDrawsTakesTouchesAndFadesAsOne) {
    // The picture has to exist before the layout that names it is loaded.
    ASSERT_TRUE(Image(20, 20, Color4{0, 255, 0, 255}).save(assetPathToWrite("green.png")));
    Node* root = show(load(R"({"type": "panel", "position": [50, 50], "size": [100, 100], "color": "ff0000",
        "children": [
            {"type": "image", "tag": 7, "image": "green.png", "anchor": [0, 0], "scale": 2},
            {"type": "image", "image": "green.png", "position": [90, 10], "visible": false},
            {"type": "text", "name": "words", "text": "Hi", "fontSize": 9, "position": [20, 80], "rotation": 5.5},
            {"type": "button", "name": "go", "image": "green.png", "text": "Go", "position": [80, 80]}]})"));
    ASSERT_NE(root, nullptr);
    // Child places count from the panel's corner at {50, 50}, and scale 2 turns 20 pixels into 40
    // points.
    EXPECT_EQ(root->childByTag(7)->worldBox(), (Rect{{50, 50}, {40, 40}}));
    EXPECT_EQ(pixelAt({85, 85}), (Color4{0, 255, 0, 255}));
    // The hidden image would lie here, at {50 + 90, 50 + 10}, so the panel's red must show.
    EXPECT_EQ(pixelAt({140, 60}), (Color4{255, 0, 0, 255}));

    const auto* words = dynamic_cast<Label*>(root->childByName("words"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), "Hi");
    EXPECT_EQ(words->fontSize(), 9);
    EXPECT_EQ(words->rotation(), 5.5F);

    auto* button = dynamic_cast<Button*>(root->childByName("go"));
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->setTouchCallback([&](Object*, TouchEventType type) { clicks += type == TouchEventType::Ended ? 1 : 0; });
    tap({130, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->titleText(), "Go");

    root->setOpacity(0);
    // With the root at opacity 0 the screen must match one without the tree, which holds only if
    // the children fade along.
    const Image faded = screen();
    root->removeFromParent();
    EXPECT_TRUE(screen() == faded);
}

TEST_F(LayoutFiles, LeavesOutWhatCannotBeMade) {
    // The position of the wrong type becomes zero and the opacity of 900 ends as opaque. Five of
    // the six children cannot be made; the sixth stays, though its own children are no list.
    const Node* root = load(R"({"type": "panel", "position": "here", "opacity": 900, "children": [
        3, {"type": "teapot"}, {"type": "image", "image": "missing.png"}, {"type": "button", "image": "missing.png"},
        {"type": "text", "font": "missing.ttf"}, {"type": "panel", "name": "kept", "children": 4}]})");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->children().size(), 1U);
    EXPECT_EQ(root->children().front()->name(), "kept");
    EXPECT_EQ(root->position(), Vec2{});
    EXPECT_EQ(root->opacity(), kOpaque);
}

TEST_F(LayoutFiles, ADamagedFileGivesNoLayoutAndOneLogLine) {
    EXPECT_EQ(LayoutFile::load("missing.json"), nullptr);
    for (const char* json : {"", "[]", "{\"type\": ", "{}"}) {
        // Otherwise the lines of earlier rounds would be counted too.
        forgetLog();
        EXPECT_EQ(load(json), nullptr) << json;
        EXPECT_EQ(timesLogged("layout.json"), 1) << json;
    }
}

TEST_F(LayoutFiles, EndlessNestingIsCutOff) {
    std::string opening;
    std::string closing;
    for (int level = 0; level < 25000; ++level) {
        opening += R"({"type": "panel", "children": [)";
        closing += "]}";
    }
    // The layout is cut short, not refused: the outer panels still arrive, and the depth is logged
    // once, not per level.
    EXPECT_NE(load(opening + closing), nullptr);
    EXPECT_EQ(timesLogged("too deep"), 1);
}

}  // namespace
}  // namespace Engine
