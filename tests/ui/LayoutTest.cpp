/*
 * Checks where a box puts its children, and how labels choose their font, centre their text and
 * draw bold. Placement is compared with exact coordinates, while colour and text are judged from
 * screen pixels. The pixel tests work by difference: they take a picture without the text and
 * compare it with one that has it.
 */
#include <numeric>

#include "core/util/Screen.h"
#include "support/app/AppTest.h"
#include "ui/VxLabel.h"
#include "ui/div.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Node;
using Engine::Vec2;

class Layout : public AppTest {
protected:
    Layout() { launchOnBlankPage(); }
};

TEST_F(Layout, EachPlacementPutsItsFirstAndSecondChildInPlace) {
    // A place is called with the box as its first argument, so a pointer to a div method fits as
    // it stands. Methods with an optional offset need a lambda, because a method pointer does not
    // carry default arguments.
    struct Case {
        const char* name;
        std::function<void(div*, Node*)> place;
        Vec2 first;
        Vec2 second;
    };
    const std::vector<Case> cases{
        {"left", [](div* box, Node* child) { box->addChildToLeft(child); }, {28, 53}, {78, 53}},
        {"left, lowered", [](div* box, Node* child) { box->addChildToLeft(child, 7); }, {28, 46}, {78, 46}},
        {"left bottom", &div::addChildToLeftBottom, {28, 13}, {78, 13}},
        {"right, lowered", [](div* box, Node* child) { box->addChildToRight(child, 7); }, {188, 46}, {158, 46}},
        {"right bottom", &div::addChildToRightBottom, {188, 8}, {158, 8}},
        {"bottom right", &div::addChildToBottonRight, {188, 5}, {158, 5}},
        {"top right", &div::addChildToTopRight, {188, 53}, {158, 53}},
        {"top", &div::addChildToTop, {106, 94}, {106, 79}},
        {"top left", &div::addChildToTopLeft, {10, 94}, {10, 79}},
        {"bottom", &div::addChildToBottom, {106, 9}, {106, 24}},
        {"bottom left", &div::addChildToBottomLeft, {10, 9}, {10, 24}},
        {"centre", &div::addChildInCenter, {106, 53}, {106, 53}},
        {"corner", &div::addChildToTopRightCorner, {200, 100}, {200, 100}},
        {"background", &div::setBackground, {100, 50}, {100, 50}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        div* const box = div::create({200, 100});
        // The order is top, right, bottom, left. The first child from the left is drawn 40 wide
        // and centres at 8+20 = 28, the next at 28+40+10 = 78. From the right the unscaled width
        // of 20 counts: 200-2-10 = 188, then 188-20-10 = 158. From the top, 100-1-5 = 94, then
        // 94-10-5 = 79.
        box->setPadding(1, 2, 4, 8);
        box->setItemMargin(10, 5);
        for (const Vec2 expected : {one.first, one.second}) {
            Node* const child = Node::create();
            child->setContentSize({20, 10});
            child->setScale(2);  // counts from the left only
            // A null child must not use up any room, or the expected place of the real one would
            // shift.
            one.place(box, nullptr);
            one.place(box, child);
            EXPECT_EQ(child->boundingBox().centre(), expected);
            EXPECT_EQ(child->parent(), box);
        }
    }
}

TEST_F(Layout, EdgesStackApartAndResetStartsFromTheEdgesAgain) {
    div* const box = div::create({200, 100});
    const auto children = std::array{div::create({20, 10}), div::create({20, 10}), div::create({20, 10})};
    box->setPaddingLeft(5);
    box->addChildToLeft(children[0]);
    box->addChildToRight(children[1]);
    // Clears the padding along with the running offsets, but leaves placed children alone: the
    // first stays at 5+10 = 15, while the one added afterwards lands at 0+10 = 10.
    box->reset();
    box->addChildToLeft(children[2]);
    EXPECT_EQ(children[0]->position().x, 15);
    EXPECT_EQ(children[1]->position().x, 190);
    EXPECT_EQ(children[2]->position().x, 10);
}

TEST_F(Layout, ColourFillsTheBoxWithOneLayer) {
    div* const box = show(div::create({40, 40}));
    box->setPosition({100, 100});
    box->setColor({255, 0, 0});
    box->setColor({0, 255, 0});
    // The second colour has to replace the first without adding another layer.
    EXPECT_EQ(box->children().size(), 1U);
    // The box is centred on 100 and 40 wide, so it ends at 120: 118 is still inside and 122 is
    // outside.
    EXPECT_EQ(pixelAt({118, 118}).rgb(), (Engine::Color3{0, 255, 0}));
    EXPECT_NE(pixelAt({122, 122}).rgb(), (Engine::Color3{0, 255, 0}));
}

TEST_F(Layout, AFontsNameDecidesBetweenFileAndSystem) {
    const auto selectorFor = [](const char* font) {
        // A file that cannot be loaded gives null, whereas an unknown system font still gives a
        // label. The ending must be ".ttf" in small letters; "fonts/segoeui.TTF" and a bare "ttf"
        // both count as system names.
        const Node* label = VxLabel::createLabel("Do", font, 12);
        return label ? Common::DomUtils::getSelector(label) : "no label";
    };
    EXPECT_EQ(selectorFor("fonts/segoeui.ttf"), "");
    EXPECT_EQ(selectorFor("fonts/missing.ttf"), "no label");
    for (const char* font : {"Droid Sans", "fonts/segoeui.TTF", "ttf"}) {
        EXPECT_EQ(selectorFor(font), "SystemFontLabel") << font;
    }
    EXPECT_EQ(VxLabel::createTextLabelWithDimensions("Do", 12, {200, 40})->contentSize(), (Engine::Size{200, 40}));
}

TEST_F(Layout, ALabelWithDimensionsCentresItsTextInItsBox) {
    const Engine::Image blank = screen();
    Node* const label = show(VxLabel::createTextLabelWithDimensions("Do", 12, {200, 40}));
    // At the window's centre, so that it does not matter which way the screen's rows run.
    label->setPosition(Common::Utilities::getWinCenter());
    const Engine::Image shot = screen();
    // The bounds start inside out, so that the first differing pixel sets all four. If nothing was
    // drawn, left stays at the width and right at 0, and the assertion after the loop stops the
    // test.
    int left = shot.width();
    int right = 0;
    int bottom = shot.height();
    int top = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != blank.pixel(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
    }
    ASSERT_LT(left, right);
    // Screenshots count in pixels and the layout in points; the factor turns a tolerance of three
    // points into pixels.
    const float pixelsPerPoint = static_cast<float>(shot.height()) / Common::Utilities::getWinSize().height;
    const float tolerance = 3 * pixelsPerPoint;
    EXPECT_NEAR((left + right) / 2.0F, shot.width() / 2.0F, tolerance);
    EXPECT_NEAR((bottom + top) / 2.0F, shot.height() / 2.0F, tolerance);
}

TEST_F(Layout, BoldTextTakesMoreInkThanPlainText) {
    // Adds up all bytes of the screenshot, so bright text on a darker page raises the sum. The
    // label is taken away afterwards to keep it out of the next picture.
    const auto inkOf = [this](Node* label) {
        show(label)->setPosition({100, 100});
        const Engine::Image shot = screen();
        label->removeFromParent();
        // Starting from 0.0 makes the sum a double; an int could overflow on a large screenshot.
        return std::accumulate(shot.data(), shot.data() + shot.pixelCount() * shot.bytesPerPixel(), 0.0);
    };
    // An empty node gives the value of the page alone, which is subtracted to leave just the ink
    // of the text.
    const double blank = inkOf(Node::create());
    const double plain = inkOf(VxLabel::createTextLabel("Piano", 30)) - blank;
    EXPECT_GT(inkOf(VxLabel::createBoldTextLabel("Piano", 30)) - blank, plain * 1.2);
}

}  // namespace
}  // namespace ZanuApp::Controls
