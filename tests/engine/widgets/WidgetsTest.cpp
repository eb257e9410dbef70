/*
 * Drives menus, widgets, scroll views, tables, lists and parallax layers with simulated touches
 * and stepped time. The fixture is itself the data source and delegate of the table, and collects
 * what it hears in two lists: reported_ for touch events of plain widgets, chosen_ for tags of
 * menu items and table cells. Most tests run a whole series of touches and then compare the list
 * once, so a touch that should do nothing shows up as an extra entry.
 */
#include "engine/render/Sprite.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ParallaxNode.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/Widget.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum TouchEventType;

constexpr Color3 kRed{255, 0, 0};

class Widgets : public EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    Widget* widgetAt(Node* parent, Vec2 centre) {
        auto* widget = makePooled<Widget>();
        widget->setContentSize({80, 80});
        widget->setPosition(centre);
        widget->setTouchCallback([this](Object*, TouchEventType type) {
            // Moves are left out, since their number depends on how many steps a drag takes.
            if (type != Moved) {
                reported_.push_back(type);
            }
        });
        parent->addChild(widget);
        return widget;
    }

    /// 200 wide, over a container 1000 wide.
    ScrollView* strip() {
        scene();
        ScrollView* view = show(ScrollView::create({200, 100}, ScrollDirection::Horizontal));
        // 800 points stick out, so the offset runs from 0 at the start to -800 at the end.
        view->setContainerSize({1000, 100});
        view->setBounceEnabled(true);
        return view;
    }

    std::size_t numberOfCellsInTableView(TableView*) override { return 50; }
    Size tableCellSizeForIndex(TableView*, std::size_t) override { return {100, 40}; }
    Node* tableCellAtIndex(TableView*, std::size_t index) override {
        Node* cell = Node::create();
        // The tag carries the index, so that tableCellTouched() can tell which cell was hit.
        cell->setTag(static_cast<int>(index));
        return cell;
    }
    void tableCellTouched(TableView*, Node* cell) override { chosen_.push_back(cell->tag()); }
    void scrollViewDidScroll(ScrollView*) override {}

    std::vector<TouchEventType> reported_;
    std::vector<int> chosen_;
};

TEST_F(Widgets, AMenuActivatesTheItemUnderTheReleaseOfItsOneFinger) {
    Menu* menu = show(Menu::create());
    for (const int tag : {0, 1}) {
        MenuItem* item = MenuItem::create(Sprite::create(Size{40, 40}), Sprite::create(Size{40, 40}, kRed),
                                          [this](MenuItem* sender) { chosen_.push_back(sender->tag()); });
        item->setPosition({-100.0F * static_cast<float>(tag + 1), -50});  // outside the menu's own bounds
        menu->addChild(item, 0, tag);
    }
    const Vec2 first = centreOf(menu->childByTag(0));
    const Vec2 second = centreOf(menu->childByTag(1));

    press(first);
    EXPECT_EQ(pixelAt(first).rgb(), kRed);
    // A second finger, 1, taps while the first one is still down; it must neither choose an item
    // nor end the press.
    tap(first, 1);
    // The highlight leaves the first item as the finger does, and the release picks the item below
    // it then, which is 1.
    moveTo(second);
    EXPECT_EQ(pixelAt(first).rgb(), kWhite);
    release();
    // Neither a release away from the items nor a cancelled press may choose anything.
    drag(first, {0, 0});
    press(first);
    cancel();
    EXPECT_THAT(chosen_, ElementsAre(1));
}

TEST_F(Widgets, AWidgetEndsInsideAndCancelsOutside) {
    widgetAt(scene(), {50, 50});
    // The widget spans 10 to 90. The tap gives Began and Ended, the drag to 300 Began and
    // Cancelled, and the tap at 300 nothing.
    tap({50, 50});
    drag({50, 50}, {300, 50});
    tap({300, 50});
    EXPECT_THAT(reported_, ElementsAre(Began, Ended, Began, Cancelled));
}

TEST_F(Widgets, AScrollViewCoastsAfterAFlingAndSpringsBackFromItsEnds) {
    ScrollView* view = strip();
    drag({180, 50}, {80, 50});
    // Coasting has to add more than 100 points to what the finger itself moved.
    const float atRelease = view->contentOffset().x;
    stepSeconds(3);
    EXPECT_LT(view->contentOffset().x, atRelease - 100);

    view->setContentOffset({0, 0});
    drag({20, 50}, {180, 50});
    // Pulled past its start, the view follows the finger for a while and then returns to exactly
    // 0.
    EXPECT_GT(view->contentOffset().x, 10);
    stepSeconds(2);
    EXPECT_EQ(view->contentOffset(), (Vec2{0, 0}));

    view->scrollToPercent(95, 0.6F);
    stepSeconds(0.6F);
    // 95 percent of the 800 points that can scroll.
    EXPECT_FLOAT_EQ(view->contentOffset().x, -760);
    // Only 10 to 40 points are left, so this fling runs into the end and must come to rest on it.
    drag({180, 50}, {150, 50}, 2);
    stepSeconds(3);
    EXPECT_EQ(view->contentOffset().x, -800);
}

TEST_F(Widgets, AScrollViewClipsPixelsAndTouchesAndADragIsNoClick) {
    ScrollView* view = strip();
    Sprite* paint = Sprite::create(Size{80, 80}, kRed);
    // The view ends at x = 200, so it cuts the sprite and the widget, which span 160 to 240, in
    // half.
    paint->setPosition({200, 50});
    view->container()->addChild(paint);
    widgetAt(view->container(), {200, 50});
    EXPECT_EQ(pixelAt({190, 50}).rgb(), kRed);
    EXPECT_NE(pixelAt({210, 50}).rgb(), kRed);

    // The tap hits the hidden half and is not heard. A drag of 3 points still counts as a click,
    // while one of 40 becomes scrolling and cancels the widget's touch.
    tap({210, 50});
    drag({190, 50}, {187, 50});
    drag({190, 50}, {150, 50});
    EXPECT_THAT(reported_, ElementsAre(Began, Ended, Began, Cancelled));
}

TEST_F(Widgets, ATableKeepsOnlyTheCellsInViewAndReportsTaps) {
    scene();
    TableView* table = show(TableView::create(*this, {100, 100}, ScrollDirection::Vertical));
    table->setDelegate(this);
    table->reloadData();
    tap({50, 90});
    // A weak reference, so that the test does not keep the cell alive itself.
    const Weak<Node> firstCell = table->cellAtIndex(0);

    table->scrollToPercent(100, 0.1F);
    stepSeconds(0.2F);
    tap({50, 10});
    // Cell 0 lies at the top and cell 49 at the bottom. A height of 100 over cells of 40 needs
    // three of them at the end.
    EXPECT_THAT(chosen_, ElementsAre(0, 49));
    EXPECT_FALSE(firstCell);
    EXPECT_EQ(table->container()->children().size(), 3U);
}

TEST_F(Widgets, AListLinesItsItemsUp) {
    scene();
    auto* list = show(makePooled<ListView>(Size{100, 50}, ScrollDirection::Horizontal));
    list->addItem(Sprite::create(Size{80, 50}));
    list->addItem(Sprite::create(Size{60, 50}));
    // Side by side without a gap: 80 + 60 = 140, and the second item starts at 80.
    EXPECT_EQ(list->container()->contentSize(), (Size{140, 50}));
    EXPECT_EQ(list->container()->children()[1]->boundingBox(), (Rect{{80, 0}, {60, 50}}));
}

TEST_F(Widgets, AParallaxLayerMovesByItsRatio) {
    ParallaxNode* parallax = show(ParallaxNode::create());
    Node* layer = Node::create();
    parallax->addLayer(layer, 0, {2, 2}, {5, 0});
    parallax->setPosition({-30, 0});
    // The layer's place in the world is -30 x 2 + 5 = -55, so the parent's own move of -30 is not
    // added on top.
    EXPECT_EQ(layer->convertToWorldSpace({}), (Vec2{-55, 0}));
}

}  // namespace
}  // namespace Engine
