/*
 * Checks the object store and the scene store, first against the shipped assets and then against a
 * small set of fixture files. A fixture's constructor sets search paths and scale before the test
 * body asks a store for anything, because sizes in points depend on them. Lookups hand out shared
 * objects, so several checks compare pointers instead of contents. Scene sprites are searched by
 * object id, which ties the drawn tree back to the stores.
 */
#include <filesystem>

#include "core/catalogue/RealWorldObjectMetaInfoStore.h"
#include "core/catalogue/RealWorldSceneStore.h"
#include "core/sound/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "support/core/CoreTest.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::RealWorld {
namespace {

using Engine::Size;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Things = RealWorldObjectMetaInfoStore;
using Scenes = RealWorldSceneStore;
namespace DomUtils = Common::DomUtils;

constexpr float kShippedScale = 2.4F;

// Keeps order and repeats, so ElementsAre on the result checks both. Entries are dereferenced
// unchecked, so a list that may hold a null entry has to be compared directly.
template <class List>
std::vector<std::string> idsOf(const List& objects) {
    std::vector<std::string> ids;
    ids.reserve(objects.size());
    for (const auto& object : objects) {
        ids.push_back(object->objectId);
    }
    return ids;
}

class ShippedCatalogue : public CoreTest {
protected:
    ShippedCatalogue() {
        Engine::Files::setSearchPaths({"ipad", "audioxlf"});
        Engine::View::get().setDesignResolution({568, 320}, Engine::ResolutionPolicy::FixedHeight);
        Engine::View::get().setContentScale(kShippedScale);
    }

    static Things& things() { return *Things::getInstance(); }
    static Scenes& scenes() { return *Scenes::getInstance(); }
};

TEST_F(ShippedCatalogue, EveryObjectHasItsImageAtItsSizeAndItsSound) {
    // The names decay to const char pointers, which gives the three pairs one type and lets them
    // share a braced list. Counts are exact, so an object added to one of these types needs a new
    // number here.
    for (const auto& [name, count] : {std::pair("animal", 8U), std::pair("letter", 52U), std::pair("dance", 6U)}) {
        const auto type = things().getSet(name);
        ASSERT_TRUE(type) << name;
        EXPECT_EQ(type->objectList.size(), count);
        for (const auto& object : type->objectList) {
            SCOPED_TRACE(object->objectId);
            const Engine::Sprite* image = Engine::Sprite::create(object->imageUri);
            ASSERT_TRUE(image);
            // At 2.4 pixels a point sizes are seldom whole: an image 100 pixels wide measures
            // 41.666... points, and a recorded 41.67 is about 0.003 off. The tolerance admits such
            // rounding.
            EXPECT_NEAR(image->contentSize().width, object->w, 0.01);
            EXPECT_NEAR(image->contentSize().height, object->h, 0.01);
            if (!object->audioId.empty()) {
                Common::AudioManager::getInstance()->playAudioFromId(object->audioId);
                EXPECT_THAT(effectsPlayed(), ElementsAre(testing::EndsWith(object->audioId + ".mp3")));
                forgetEffects();
            }
        }
    }
    EXPECT_EQ(things().getNumberOfSpritesWithoutSize(), 0);
}

TEST_F(ShippedCatalogue, MeadowShowsEveryAnimal) {
    Engine::Sprite* meadow = scenes().getSceneSprite("meadow");
    ASSERT_TRUE(meadow);
    show(meadow)->setPosition(Engine::View::get().windowSize().centre());
    for (const auto& animal : things().getSet("animal")->objectList) {
        EXPECT_EQ(DomUtils::getAttribute(DomUtils::querySelector(meadow, animal->objectId), "audioId"),
                  animal->audioId);
    }
    saveScreenshot("catalogue_meadow");
}

TEST_F(ShippedCatalogue, DamagedFilesLeaveBothStoresEmpty) {
    // This text breaks off and does not parse, while the next is valid JSON whose root is an array
    // instead of an object. Either way the lookups must come back empty.
    writeAsset("json/RealWorldObjectMetaInfo.json", "{cut");
    writeAsset("json/RealWorldScenes.json", "[]");
    EXPECT_FALSE(things().getObject("letter_a"));
    EXPECT_FALSE(scenes().getScene("meadow"));
    EXPECT_FALSE(scenes().getSceneSprite("meadow"));
    EXPECT_FALSE(scenes().getSceneBackgroundRectange("meadow", {}, 10, 10));
    EXPECT_FALSE(scenes().getSceneWithObjectsInRectange("meadow", {}, 10, 10));
}

TEST_F(ShippedCatalogue, ATypeThatLeadsOutOfItsFolderIsUnknown) {
    // Each leads to a real type file, which only the id's refusal keeps out.
    const std::string stray = R"({"name": "stray", "objectList": [{"objectId": "stray_one"}]})";
    // The paths become json/elsewhere/stray.json, json/objectMeta/stray.json,
    // json/objectMeta/stray/...json (the dots are part of the file name) and
    // json/objectMeta/..stray.json. Only the first ends outside json/objectMeta, so the refusal
    // has to go by the id's own text and not by where the path ends up.
    const std::string kTypes[] = {"../elsewhere/stray", "/stray", "stray/..", "..stray"};
    const auto leadsTo = [](const std::string& type) { return "json/objectMeta/" + type + ".json"; };
    for (const std::string& type : kTypes) {
        writeAsset(std::filesystem::path(leadsTo(type)).lexically_normal().string(), stray);
    }
    // A second loop, so that all four files are in place before the first lookup.
    for (const std::string& type : kTypes) {
        ASSERT_TRUE(Engine::Files::exists(leadsTo(type))) << type;
        EXPECT_FALSE(things().getSet(type)) << type;
    }
    EXPECT_EQ(timesLogged("Refused the id"), 4);
    EXPECT_TRUE(things().getSet("animal"));
}

/// Small files of its own, at two pixels a point. Their one image, a letter, is then 54 by 60.
class Catalogue : public ShippedCatalogue {
protected:
    // In points: at two pixels a point the image itself is 108 by 120 pixels.
    static constexpr Size kImageSize{54, 60};

    Catalogue() {
        useFixtureAssets("catalogue");
        // The base constructor has already run, so this replaces its two folders, while the design
        // resolution set there stays in force.
        Engine::Files::setSearchPaths({"ipad", "audioxlf", "ipad/catalogue/letters"});
        Engine::View::get().setContentScale(2);
    }
};

TEST_F(Catalogue, ObjectsAreReadWithDefaultsAndMeasuredFromTheirHeadersWhenUsedUnsized) {
    ASSERT_TRUE(things().getSet("fruit"));
    EXPECT_EQ(things().getNumberOfSpritesWithoutSize(), 0) << "none is used yet";
    const auto apple = things().getObject("fruit_apple");
    ASSERT_TRUE(apple);
    EXPECT_EQ(std::tie(apple->endalphabet, apple->phonic, apple->rhyme, apple->audioId),
              std::tuple("e", "ah", "dapple", "crunch"));
    EXPECT_THAT(apple->attributes, ElementsAre(Pair("taste", "sweet")));
    // This is not the 54 by 60 that measuring the fixture image would give, so a size in the
    // record wins.
    EXPECT_EQ((Size{apple->w, apple->h}), (Size{40, 30}));
    EXPECT_EQ(Things::getObjectPropertyInt(apple.get(), "noofframes"), 2);
    EXPECT_EQ(Things::getObjectPropertyInt(apple.get(), "frameformat"), 1);

    const auto plum = things().getObject("fruit_plum");
    EXPECT_EQ((Size{plum->w, plum->h}), kImageSize);
    EXPECT_EQ(Engine::TextureCache::get().find(plum->imageUri), nullptr) << "nothing is decoded";
    EXPECT_EQ(plum->noofframes, 1);
    EXPECT_EQ(things().getObject("fruit_cherry")->w, 0) << "its image is missing";
    // A repeated lookup of an object without an image must neither count it again nor search for
    // the file again, hence the 1 in both checks below.
    things().getObject("fruit_cherry");
    EXPECT_EQ(things().getNumberOfSpritesWithoutSize(), 1);
    EXPECT_EQ(timesLogged("missing.png"), 1) << "looked for once";
}

TEST_F(Catalogue, UnknownIdLoadsTheTypeWithTheLongestName) {
    // Reads the file without entering it in the store: fruit_cherry still has its plain name a few
    // lines down.
    EXPECT_EQ(Things::getSetFromPath("fruit_red")->objectList.size(), 2U);
    EXPECT_FALSE(things().getObject("vegetable_leek"));
    EXPECT_FALSE(things().getObject("lost_sock"));
    EXPECT_FALSE(things().getSetClone("lost"));
    EXPECT_EQ(things().getObjectProperty("fruit_cherry", "name"), "cherry");

    // The types loaded so far do not know this id, so type names are tried from the longest, and
    // fruit_red comes before fruit. That file defines fruit_cherry as well, and being loaded
    // later, its entry replaces the earlier one.
    EXPECT_TRUE(things().getObject("fruit_red_berry"));
    EXPECT_EQ(things().getObjectProperty("fruit_cherry", "name"), "red cherry") << "the one loaded last";
    EXPECT_EQ(Things::getObjectTypeFromId("fruit_red_berry"), "fruit");
    EXPECT_EQ(Things::getObjectTypeFromId("fruit"), "fruit");
}

TEST_F(Catalogue, CopiesKeepTheTypesOrderAndShareItsObjects) {
    const Things::Type clone = things().getSetClone("fruit_red").value();
    EXPECT_EQ(std::tie(clone.name, clone.suffix, clone.type, clone.objectSrc),
              std::tuple("fruit_red", "s", "food", ""));
    // Compares pointer by pointer, so equal copies of the objects would fail.
    EXPECT_EQ(clone.objectList, things().getSet("fruit_red")->objectList);
    // Asked for plum, apple, plum, the call answers in the type's own order and gives one entry
    // for each time an id was asked for.
    EXPECT_THAT(idsOf(things().getSetWithObjectIds("fruit", {"fruit_plum", "fruit_apple", "fruit_plum"})->objectList),
                ElementsAre("fruit_apple", "fruit_plum", "fruit_plum"));
    EXPECT_THAT(idsOf(things().getSetWithoutObjectIds("fruit", {"fruit_plum"})->objectList),
                ElementsAre("fruit_apple", "fruit_cherry"));
}

TEST_F(Catalogue, ObjectsAreQueriedAndMatchedByProperty) {
    const Things::Objects fruit = things().getSet("fruit")->objectList;
    const Things::Object* apple = fruit[0].get();
    const Things::Object* cherry = fruit[2].get();
    // Apple and cherry are both red, yet the value appears once, at the place of the first object
    // that has it.
    EXPECT_THAT(Things::getObjectPropertyValueSet(fruit, "color"), ElementsAre("red", "blue"));
    EXPECT_THAT(Things::getObjectPropertyValueSet(fruit, "rhyme"), ElementsAre("")) << "not a property";
    EXPECT_EQ(Things::queryObject(fruit, "color", "red"), fruit[0]);
    EXPECT_FALSE(Things::queryObject(fruit, "color", "Red"));
    EXPECT_THAT(idsOf(Things::queryObjectAll(fruit, "color", "red")), ElementsAre("fruit_apple", "fruit_cherry"));
    // The unknown id puts a null entry first, which both queries have to step over.
    const Things::Objects lookedUp{things().getObject("fruit_unknown"), fruit[0]};
    EXPECT_EQ(Things::queryObject(lookedUp, "color", "red"), fruit[0]);
    EXPECT_THAT(Things::queryObjectAll(lookedUp, "color", "red"), ElementsAre(fruit[0]));

    // The named properties must all agree: apple and cherry share a color, but adding the name
    // breaks the match. One null side can still match, whereas two nulls do not, and an empty list
    // of names gives no match even for an object with itself.
    EXPECT_TRUE(Things::matchObjectOnProperties(apple, cherry, {"", "color"}));
    EXPECT_TRUE(Things::matchObjectOnProperties(apple, nullptr, {"shape"}));
    EXPECT_FALSE(Things::matchObjectOnProperties(apple, cherry, {"color", "name"}));
    EXPECT_FALSE(Things::matchObjectOnProperties(apple, apple, {}));
    EXPECT_FALSE(Things::matchObjectOnProperties(nullptr, nullptr, {"color"}));
}

TEST_F(Catalogue, SceneSpriteHoldsTheVisibleObjectsThatHaveAnImage) {
    const Engine::Sprite* garden = scenes().getSceneSprite("garden");
    ASSERT_TRUE(garden);
    EXPECT_EQ(garden->contentSize(), (Size{300, 200}));
    EXPECT_EQ(garden->opacity(), 0);
    EXPECT_EQ(garden->children().size(), 2U);

    const auto* tree = dynamic_cast<Engine::Sprite*>(DomUtils::querySelector(garden, "big_tree"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->position(), (Engine::Vec2{100, 50}));
    EXPECT_EQ(tree->color(), (Engine::Color3{0x46, 0xb7, 0x67}));
    EXPECT_EQ(std::tuple(tree->localZOrder(), tree->scale(), tree->isFlippedX(), tree->opacity()),
              std::tuple(3, 2, true, 255));
    EXPECT_EQ(DomUtils::getAttribute(tree, "kind"), "oak");

    const auto nest = Scenes::getSceneObjectById(scenes().getScene("garden")->objectList, "nest");
    ASSERT_EQ(nest->components.size(), 1U);
    const Scenes::Object& egg = *nest->components[0];
    EXPECT_EQ(std::tie(nest->opacity, egg.opacity, egg.visible, egg.isFlipX, egg.x),
              std::tuple(255, 0, true, false, 4));
}

TEST_F(Catalogue, BackgroundIsCutOnlyWhereThereIsOne) {
    const Engine::Sprite* cut = scenes().getSceneBackgroundRectange("wall", {5, 6}, 20, 10);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->textureRect(), (Engine::Rect{{5, 6}, {20, 10}}));
    EXPECT_EQ(cut->texture(), scenes().getSceneSprite("wall")->texture());
    EXPECT_FALSE(scenes().getSceneBackgroundRectange("garden", {}, 20, 10));
    EXPECT_FALSE(scenes().getSceneBackgroundRectange("lost", {}, 20, 10));
    EXPECT_EQ(scenes().getSceneSprite("lost")->contentSize(), (Size{30, 20}));
}

TEST_F(Catalogue, SceneObjectsAreFilteredByPlaceSizeAndId) {
    const auto garden = scenes().getScene("garden");
    const Scenes::Objects& all = garden->objectList;
    const auto inside = [](Engine::Vec2 origin, float side) {
        return idsOf(scenes().getSceneWithObjectsInRectange("garden", origin, side, side).value().objectList);
    };
    // From the origin, a square of side 20 is too small for tree_1 and one of 21 holds it. Moving
    // the larger square by 10 along either axis loses the object again.
    EXPECT_THAT(inside({0, 0}, 21), ElementsAre("tree_1"));
    EXPECT_THAT(inside({0, 0}, 20), IsEmpty());
    EXPECT_THAT(inside({10, 0}, 21), IsEmpty());
    EXPECT_THAT(inside({0, 10}, 21), IsEmpty());

    // The upper limit is inclusive: objects of 54 by 60 pass at exactly that size and drop out
    // once the height allowed is 59.
    EXPECT_THAT(idsOf(Scenes::filterSceneObjectsBySize(all, {20, 20}, kImageSize)),
                ElementsAre("tree_1", "big_tree", "nest"));
    EXPECT_THAT(idsOf(Scenes::filterSceneObjectsBySize(all, {20, 20}, {54, 59})), ElementsAre("tree_1"));
    // big_tree stands at 100, 50, one point in from the rectangle's corner. The far corner is 128,
    // 81, one point past the tree's position plus half of its 54 by 60 size, which is 127, 80.
    EXPECT_THAT(idsOf(Scenes::filterSceneObjectsBySizeAndBoundingRectange(all, {{99, 49}, {29, 32}}, {1, 1}, {99, 99})),
                ElementsAre("big_tree"));

    const Scenes::Objects trees = Scenes::getSceneObjectsMatchingId(*garden, "tree");
    EXPECT_THAT(idsOf(trees), ElementsAre("tree_1", "big_tree"));
    EXPECT_THAT(idsOf(Scenes::filterSceneObjectsWithExclusionList(all, trees)), ElementsAre("nest", "ghost"));
    // The included object is appended without a check for duplicates, so tree_1 appears twice.
    EXPECT_THAT(idsOf(Scenes::filterSceneObjectsWithInclusionList(trees, {all[0]})),
                ElementsAre("tree_1", "big_tree", "tree_1"));

    // A failed lookup hands the filters a null entry.
    const auto lost = Scenes::getSceneObjectById(all, "lost");
    // Inclusion passes the null entry through, whereas the size filter below drops it.
    EXPECT_THAT(Scenes::filterSceneObjectsWithInclusionList(trees, {lost}), ElementsAre(trees[0], trees[1], nullptr));
    EXPECT_THAT(Scenes::filterSceneObjectsBySize({lost}, {}, kImageSize), IsEmpty());
}

}  // namespace
}  // namespace ZanuApp::RealWorld
