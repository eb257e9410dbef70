/*
 * Reads the scenes from JSON, builds sprites from them and picks out objects by place, size or id.
 * The constructor loads the file into `scenes_`, and the lookups by scene id read that map. The
 * filters return new lists that point to the same objects. Where a filter needs sizes, missing
 * ones are measured first and written into the shared object, so later calls find them there.
 */
#include "core/catalogue/RealWorldSceneStore.h"

#include "core/catalogue/CatalogueHelpers.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/util/Colors.h"
#include "core/util/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/View.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::RealWorld {
namespace {

using Services::CSJsonDictionary;
using Store = RealWorldSceneStore;
using Object = Store::Object;
using Objects = Store::Objects;
using Scene = Store::Scene;

constexpr const char* kSceneFile = "json/RealWorldScenes.json";

/// Reads the keys that a component shares with a placed object.
std::shared_ptr<Object> parseComponent(const CSJsonDictionary& json) {
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new key goes at its member's place and not simply at the end.
    return std::make_shared<Object>(Object{
        .objectId = json.getItemStringValue("objectId"),
        .parentId = json.getItemStringValue("parentId"),
        .name = json.getItemStringValue("name"),
        .imgSrc = json.getItemStringValue("imgSrc"),
        .color = json.getItemStringValue("color"),
        .rotate = json.getItemFloatValue("rotate", 0),
        .scale = json.getItemFloatValue("scale", 1),
        .x = json.getItemFloatValue("x", 0),
        .y = json.getItemFloatValue("y", 0),
        .h = json.getItemFloatValue("h", 0),
        .w = json.getItemFloatValue("w", 0),
        .zIndex = json.getItemIntValue("zIndex", 0),
        .visible = json.getItemBoolvalue("visible", true),
        .objectType = json.getItemStringValue("objectType"),
    });
}

std::shared_ptr<Object> parseObject(const CSJsonDictionary& json) {
    std::shared_ptr<Object> object = parseComponent(json);
    object->musicSrc = json.getItemStringValue("musicSrc");
    object->opacity = json.getItemIntValue("opacity", Engine::kOpaque);
    object->isFlipX = json.getItemBoolvalue("isFlipX", false);
    object->isFlipY = json.getItemBoolvalue("isFlipY", false);
    object->animationName = json.getItemStringValue("animationName");
    object->animationType = json.getItemStringValue("animationType");
    object->animationRepeatCount = json.getItemIntValue("animationRepeatCount", 0);
    object->animationStartTime = json.getItemIntValue("animationStartTime", 0);
    object->animationEndTime = json.getItemIntValue("animationEndTime", 0);
    object->rhymeTimeLength = json.getItemIntValue("rhymeTimeLength", 0);
    object->attributes = readAttributes(json);
    // Components go one level deep: `parseComponent` does not look for components of its own.
    for (const CSJsonDictionary& component : json.getArrayItems("components")) {
        object->components.push_back(parseComponent(component));
    }
    return object;
}

std::shared_ptr<Scene> parseScene(const CSJsonDictionary& json) {
    auto scene = std::make_shared<Scene>(Scene{
        .id = json.getItemStringValue("id"),
        .name = json.getItemStringValue("name"),
        .bgImgSrc = json.getItemStringValue("bgImgSrc"),
        .bgMusicSrc = json.getItemStringValue("bgMusicSrc"),
        .customKey1 = json.getItemStringValue("customKey1"),
        .customKey2 = json.getItemStringValue("customKey2"),
        .customKey3 = json.getItemStringValue("customKey3"),
        .h = json.getItemFloatValue("h", 0),
        .w = json.getItemFloatValue("w", 0),
    });
    for (const CSJsonDictionary& object : json.getArrayItems("objectList")) {
        scene->objectList.push_back(parseObject(object));
    }
    return scene;
}

// Null for a scene that names no picture, so callers must allow for it: `getSceneSprite` puts a
// blank area in its place, and `getSceneBackgroundRectange` hands the null on.
Engine::Sprite* createBackground(const Scene& scene) {
    return scene.bgImgSrc.empty() ? nullptr : Engine::Sprite::create(scene.bgImgSrc);
}

Engine::Sprite* createBlankArea(const Scene& scene) {
    Engine::Sprite* const area = Engine::Sprite::create({scene.w, scene.h}, Engine::kBlack);
    // The black fill is not meant to be seen; the sprite is there to give the scene its size and
    // to carry the objects.
    area->setOpacity(0);
    return area;
}

void place(const Object& object, Engine::Node& root) {
    // A hidden object is treated like one whose sprite is null: it gets no child at all, so it
    // cannot be found in the tree and shown later.
    Engine::Sprite* const sprite = object.visible ? Engine::Sprite::create(object.imgSrc) : nullptr;
    if (sprite == nullptr) {
        return;
    }
    Common::DomUtils::setSelector(sprite, object.objectId);
    for (const auto& [name, value] : object.attributes) {
        Common::DomUtils::setAttribute(sprite, name, value);
    }
    if (!object.color.empty()) {
        sprite->setColor(Common::Utilities::parseHexColor(object.color));
    }
    sprite->setPosition({object.x, object.y});
    sprite->setScale(object.scale);
    sprite->setFlippedX(object.isFlipX);
    root.addChild(sprite, object.zIndex);
}

/// A null entry, as a failed lookup gives, is kept but has nothing to measure.
Objects measured(Objects objects) {
    // The list is the function's own, but its pointers lead to the shared objects, so the sizes
    // land in the scene's records too.
    for (const std::shared_ptr<Object>& object : objects) {
        if (object) {
            Store::populateObjectDimensions(*object);
        }
    }
    return objects;
}

Objects objectsInside(const Objects& objects, const Engine::Rect& bounds) {
    // The object is not const here because the test may write a measured size into it.
    return recordsWhere(objects, [&](Object& object) {
        return Store::isObjectInRectange(object, bounds.origin, bounds.size.width, bounds.size.height);
    });
}

}  // namespace

Store* Store::getInstance() {
    static Store store;
    return &store;
}

// The scale is read once, when the first `getInstance` builds the store, so the view must have its
// scale by then. A later change is not picked up in this file.
Store::RealWorldSceneStore() : contentScale_(Engine::View::get().contentScale()) {
    initialize();
}

void Store::initialize() {
    const auto file =
        Services::DataController::getInstance()->Request({.localPath = kSceneFile}, parseRealWorldSceneJson);
    // Checked before the map is cleared, so a missing or empty file leaves the scenes loaded
    // earlier in place.
    if (!file || file->scenes.empty()) {
        return;
    }
    scenes_.clear();
    for (const std::shared_ptr<Scene>& scene : file->scenes) {
        // Of two scenes with one id, the later in the file stays.
        scenes_[scene->id] = scene;
    }
}

std::shared_ptr<Schema::RealWorldScenesSchema> Store::parseRealWorldSceneJson(const CSJsonDictionary& json) {
    auto file = std::make_shared<Schema::RealWorldScenesSchema>();
    file->name = json.getItemStringValue("name");
    // The scenes stand under `typesList`, the same key that the object catalogue uses for its
    // types.
    for (const CSJsonDictionary& entry : json.getArrayItems("typesList")) {
        file->scenes.push_back(parseScene(entry));
    }
    return file;
}

std::shared_ptr<Scene> Store::getScene(const std::string& sceneId) const {
    return findRecord(scenes_, sceneId);
}

Engine::Sprite* Store::getSceneSprite(const std::string& sceneId) const {
    const std::shared_ptr<Scene> scene = getScene(sceneId);
    if (!scene) {
        return nullptr;
    }
    Engine::Sprite* const background = createBackground(*scene);
    Engine::Sprite* const root = background ? background : createBlankArea(*scene);
    for (const std::shared_ptr<Object>& object : scene->objectList) {
        // `parseScene` adds no null objects, so none is checked for. Code that changes a shared
        // scene must keep it so.
        place(*object, *root);
    }
    return root;
}

Engine::Sprite* Store::getSceneBackgroundRectange(const std::string& sceneId, Engine::Vec2 origin, float width,
                                                  float height) const {
    const std::shared_ptr<Scene> scene = getScene(sceneId);
    // An unknown scene and one without a background both end as null.
    Engine::Sprite* const background = scene ? createBackground(*scene) : nullptr;
    if (background != nullptr) {
        background->setTextureRect({origin, {width, height}});
    }
    return background;
}

std::optional<Scene> Store::getSceneWithObjectsInRectange(const std::string& sceneId, Engine::Vec2 origin, float width,
                                                          float height) const {
    const std::shared_ptr<Scene> scene = getScene(sceneId);
    if (!scene) {
        return std::nullopt;
    }
    // The copy is partial: music and custom keys stay empty, and `w` and `h` stay 0.
    return Scene{.id = scene->id,
                 .name = scene->name,
                 .bgImgSrc = scene->bgImgSrc,
                 .objectList = objectsInside(scene->objectList, {origin, {width, height}})};
}

bool Store::isObjectInRectange(Object& object, Engine::Vec2 origin, float width, float height) {
    // This goes through `getInstance`, so it must not be reached while the store is still being
    // built.
    const float scale = getInstance()->contentScale_;
    // Has to come before the comparison: a width still at 0 would let an object pass that sticks
    // out on the right.
    populateObjectDimensions(object);
    // The object reaches from `x`, `y` by its size divided by the scale, and touching an edge
    // counts as outside. With origin 0, width 100 and scale 2, an object 100 wide passes at x 40,
    // since 40 + 50 is 90, but fails at x 50, where the sum is 100.
    return origin.x < object.x && object.x + object.w / scale < origin.x + width && origin.y < object.y &&
           object.y + object.h / scale < origin.y + height;
}

bool Store::populateObjectDimensions(Object& object) {
    // False means either that the object had a size already or that its image gave none. No
    // failure is noted, so such an image is asked for again at each use.
    return measureIfUnsized(object.imgSrc, object.w, object.h);
}

Objects Store::filterSceneObjectsBySize(const Objects& objects, Engine::Size min, Engine::Size max) {
    // Both sides must fit, limits included: from 50 by 50 to 200 by 100, an object of 50 by 100
    // passes and one of 50 by 101 does not. Sizes are compared as they stand, not divided by the
    // scale as in `isObjectInRectange`.
    return recordsWhere(measured(objects), [&](const Object& object) {
        return min.width <= object.w && object.w <= max.width && min.height <= object.h && object.h <= max.height;
    });
}

Objects Store::filterSceneObjectsWithInclusionList(const Objects& objects, const Objects& inclusions) {
    Objects all = objects;
    // Nothing is merged: an object in both lists comes twice.
    all.insert(all.end(), inclusions.begin(), inclusions.end());
    return measured(std::move(all));
}

Objects Store::filterSceneObjectsWithExclusionList(const Objects& objects, const Objects& exclusions) {
    // Exclusion goes by id, so a different record with the same id excludes too. It runs before
    // the measuring, so no image is read for an object that is dropped.
    return measured(
        recordsWhere(objects, [&](const Object& object) { return !getSceneObjectById(exclusions, object.objectId); }));
}

Objects Store::filterSceneObjectsBySizeAndBoundingRectange(const Objects& objects, const Engine::Rect& bounds,
                                                           Engine::Size min, Engine::Size max) {
    // The size limits apply to the undivided size, while the bounds test divides it by the scale.
    return objectsInside(filterSceneObjectsBySize(objects, min, max), bounds);
}

std::shared_ptr<Object> Store::getSceneObjectById(const Objects& objects, const std::string& objectId) {
    return firstRecordWhere(objects, [&](const Object& object) { return object.objectId == objectId; });
}

Objects Store::getSceneObjectsMatchingId(const Scene& scene, const std::string& text) {
    // The text may stand anywhere in the id, so `tree` finds both `tree_1` and `bigtree_2`.
    // Nothing is measured, and sizes may still be below 1.
    return recordsWhere(scene.objectList,
                        [&](const Object& object) { return Utilities::contains(object.objectId, text); });
}

}  // namespace ZanuApp::RealWorld
