/*
 * Turns a JSON catalogue of objects into nodes made of tappable pictures. The first call of
 * getInstance() constructs the shared instance, whose constructor reads the file through
 * DataController and parseJson into objects_, and the const lookups then search that list by id.
 * An id may occur in several entries: createObjectById and countParts take them together, while
 * getObjectsMetaData answers with one entry. Both of the former apply the part limit across
 * entries, so they have to change together.
 */
#include "coloring/panorama/clusters/ComplexObjects.h"

#include <algorithm>

#include "coloring/panorama/clusters/TileParts.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/util/Lists.h"
#include "ui/buttons/TouchableSprite.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

using Controls::TouchableSprite;
using Services::CSJsonDictionary;

constexpr const char* kCatalogueFile = "json/ComplexObjects.json";

ComplexObjectsSchema parseObject(const CSJsonDictionary& json) {
    ComplexObjectsSchema object{.id = json.getItemStringValue("id"), .name = json.getItemStringValue("name")};
    for (const CSJsonDictionary& part : json.getArrayItems("componentsList")) {
        object.componentsList.push_back({
            .objectId = part.getItemStringValue("objectId"),
            .imgSrc = part.getItemStringValue("imgSrc"),
            .x = part.getItemFloatValue("x", 0),
            .y = part.getItemFloatValue("y", 0),
            .zIndex = part.getItemIntValue("zIndex", 0),
            .objectAudioId = part.getItemStringValue("objectAudioId"),
        });
    }
    return object;
}

/// Null when its image cannot be loaded.
Engine::Node* createPart(const ComplexObjectsComponentSchema& part, Engine::Size area) {
    // The second argument is true here, whereas TileParts::tappable passes false for its sprites,
    // which let a touch through.
    TouchableSprite* const sprite =
        TouchableSprite::create(TileParts::plays(part.objectAudioId), true, Controls::SpriteTouchEffect::Button);
    // With x = 0.25 and an area 400 wide, the part is placed at 100.
    sprite->setPosition({part.x * area.width, part.y * area.height});
    return Controls::TilePictures::setTexture(sprite, part.imgSrc) ? sprite : nullptr;
}

}  // namespace

ComplexObjects* ComplexObjects::getInstance() {
    static ComplexObjects objects;
    return &objects;
}

bool ComplexObjects::initialize() {
    const auto file = Services::DataController::getInstance()->Request({.localPath = kCatalogueFile}, parseJson);
    // Replaces the whole list, so a second call reloads the catalogue instead of appending to it.
    objects_ = file ? file->objectsList : std::vector<ComplexObjectsSchema>();
    return true;
}

std::shared_ptr<ComplexObjectsMetaInfo> ComplexObjects::parseJson(const CSJsonDictionary& json) {
    auto file = std::make_shared<ComplexObjectsMetaInfo>();
    file->name = json.getItemStringValue("name");
    std::ranges::transform(json.getArrayItems("objectsList"), std::back_inserter(file->objectsList), parseObject);
    return file;
}

Engine::Node* ComplexObjects::createObjectById(const std::string& id, Engine::Size area) const {
    Engine::Node* const node = Engine::Node::create();
    std::size_t parts = 0;
    for (const ComplexObjectsSchema& object : objects_) {
        if (object.id != id) {
            continue;
        }
        for (const ComplexObjectsComponentSchema& part : object.componentsList) {
            // Counting goes on past the limit so that the log can give the full number. Two
            // entries of 10 and 9 parts under one id make 16 built, with the last three of the
            // second entry left out and 19 reported.
            if (++parts <= ComplexObjectsSchema::kMostParts) {
                node->addChild(createPart(part, area), part.zIndex);
            }
        }
    }
    if (parts > ComplexObjectsSchema::kMostParts) {
        Utilities::logLeftOut("The complex object " + id, parts, "parts", ComplexObjectsSchema::kMostParts);
    }
    return node;
}

std::size_t ComplexObjects::countParts(const std::string& id) const {
    std::size_t parts = 0;
    for (const ComplexObjectsSchema& object : objects_) {
        parts += object.id == id ? object.componentsList.size() : 0;
    }
    return std::min(parts, ComplexObjectsSchema::kMostParts);
}

ComplexObjectsSchema ComplexObjects::getObjectsMetaData(const std::string& id) const {
    const auto last = std::ranges::find(objects_.rbegin(), objects_.rend(), id, &ComplexObjectsSchema::id);
    // The entry is copied, so the caller's result outlives a later initialize().
    return last == objects_.rend() ? ComplexObjectsSchema{} : *last;
}

void ComplexObjects::playAudioOnClickCallback(Engine::Object* sender, Engine::TouchEventType type,
                                              const std::string& soundId) {
    // Builds the same callback that a part gets and runs it at once, so both ways to a sound share
    // one route.
    TileParts::plays(soundId)(sender, type);
}

}  // namespace ZanuApp::Common
