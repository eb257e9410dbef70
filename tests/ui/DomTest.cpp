/*
 * Exercises the helpers that attach records, selectors, attributes and tags to engine nodes, and
 * those that search, dismantle and rearrange a tree. The fixture builds the same small tree afresh
 * for each test. Lifetime matters to several expectations: a new node is also held outside the
 * tree until a frame has been stepped, so a test that needs the tree to be the sole owner steps
 * frames first.
 */
#include "support/engine/EngineTest.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Common::DomUtils {
namespace {

using Engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

/// root -> (a -> a1 -> a2), b
class Dom : public EngineTest {
protected:
    static Node* childOf(Node* parent) {
        Node* const child = Node::create();
        parent->addChild(child);
        return child;
    }

    // Members initialise in the order they are declared, so a parent has to stand above its
    // children here.
    Node* root = show(Node::create());
    Node* a = childOf(root);
    Node* a1 = childOf(a);
    Node* a2 = childOf(a1);
    Node* b = childOf(root);
};

TEST_F(Dom, AKeyKeepsItsFirstRecordUntilItIsFreed) {
    setData(a, "key", 1);
    setData(a, "key", 2);
    EXPECT_EQ(*getData<int>(a, "key"), 1);
    EXPECT_EQ(getData<float>(a, "key"), nullptr);
    setData(a, "key", nullptr);
    EXPECT_EQ(getData<int>(a, "key"), nullptr);
    setData(a, "key", 2);
    EXPECT_EQ(*getData<int>(a, "key"), 2);
}

TEST_F(Dom, RecordsGoWithTheirNode) {
    const auto record = std::make_shared<int>();
    setData(a2, "key", record);
    a->removeFromParent();
    // Stepping drops the engine's last hold on the detached branch; a2 dies with it and gives up
    // its share, which leaves the count at the test's own 1.
    stepFrames();
    EXPECT_EQ(record.use_count(), 1);
}

TEST_F(Dom, OneMatchIsSoughtLevelByLevelAndAllMatchesInTreeOrder) {
    for (Node* node : {a1, a2, b}) {
        setSelector(node, "old");
        setAttribute(node, "kind", "key");
        setSelector(node, "note");
        node->setTag(7);
    }
    // b lies one level below root and a1 two, so a search for one match meets b first, although a1
    // comes first in tree order.
    EXPECT_EQ(querySelector(root, "note"), b);
    EXPECT_EQ(queryAttribute(root, "kind", "key"), b);
    EXPECT_EQ(getChildByTag(root, 7), b);
    EXPECT_THAT(querySelectorAll(root, "note"), ElementsAre(a1, a2, b));
    EXPECT_THAT(queryAttributeAll(root, "kind", "key"), ElementsAre(a1, a2, b));
    EXPECT_THAT(getChildenRecursive(root), ElementsAre(a, b, a1, a2));
    EXPECT_EQ(querySelector(root, "old"), nullptr);
    EXPECT_EQ(queryAttribute(root, "other", ""), nullptr);

    a->setTag(7);
    // The expected list runs down the branch of a and does not include b, which still carries 7.
    EXPECT_THAT(getChildrenByTagRecursive(root, 7), ElementsAre(a, a1, a2));
}

TEST_F(Dom, OnlyANodeWithASelectorRecordMatchesTheEmptySelector) {
    setData(a, "key", 1);
    EXPECT_EQ(querySelector(root, ""), nullptr);
    setAttribute(a, "kind", "key");
    // Setting an attribute gives a the record that plain data did not, and that record's selector
    // is still empty.
    EXPECT_EQ(querySelector(root, ""), a);
    EXPECT_EQ(getAttribute(a, "kind"), "key");
}

TEST_F(Dom, ASlotThatHoldsSomethingElseIsNeitherMisreadNorOverwritten) {
    struct Grid : Engine::NodeData {};
    a->setData(std::make_unique<Grid>());
    setSelector(a, "tile");
    setSelector(a2, "tile");
    EXPECT_THAT(querySelectorAll(root, "tile"), ElementsAre(a2));
    EXPECT_NE(a->data<Grid>(), nullptr);
}

TEST_F(Dom, ANullNodeHasNothing) {
    setSelector(nullptr, "note");
    removeChildrenRecursive(nullptr, "note");
    EXPECT_EQ(getSelector(nullptr), "");
    EXPECT_EQ(getChildByTagRecursive(nullptr, 1), nullptr);
    EXPECT_THAT(querySelectorAll(nullptr, ""), IsEmpty());
}

TEST_F(Dom, RemovingBySelectorCopesWithNestedMatches) {
    stepFrames();  // so that only the tree holds the nodes
    setSelector(a, "gone");
    setSelector(a2, "gone");
    // a2 lies inside a, so taking a out can destroy a2 while it is still waiting as a match.
    removeChildrenRecursive(root, "gone");
    EXPECT_THAT(root->children(), ElementsAre(b));
}

TEST_F(Dom, TakingATreeApartLeavesSystemFontLabelsWhole) {
    setSelector(a1, kSystemFontLabel);
    removeChildenRecursive(root);
    EXPECT_THAT(root->children(), IsEmpty());
    EXPECT_EQ(a1->parent(), nullptr);
    EXPECT_EQ(a2->parent(), a1);
}

TEST_F(Dom, SwitchingParentsKeepsThePlaceOnScreen) {
    stepFrames();
    a->setPosition({10, 20});
    a1->setPosition({30, 40});
    b->setScale(2);
    switchNodeParent(a1, b, 3);
    EXPECT_EQ(a1->parent(), b);
    // a1 stood at 10+30, 20+40, that is {40, 60}. Under b, which doubles its children, the same
    // spot is {20, 30}.
    EXPECT_EQ(a1->position(), (Engine::Vec2{20, 30}));
    EXPECT_EQ(a1->localZOrder(), 3);
}

}  // namespace
}  // namespace ZanuApp::Common::DomUtils
