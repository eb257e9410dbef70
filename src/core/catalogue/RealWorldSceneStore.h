#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/RealWorldSceneSchema.h"
#include "engine/base/Geometry.h"

namespace Engine {
class Sprite;
}

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::RealWorld {

/// The scenes of the scene file. It builds their sprite trees and filters their objects. An unknown scene id gives null
/// or nothing.
class RealWorldSceneStore {
public:
    using Scene = Schema::RealWorldSceneSchema;
    using Object = Schema::RealWorldSceneObjectSchema;
    using Objects = Schema::RealWorldSceneObjectList;

    static RealWorldSceneStore* getInstance();

    RealWorldSceneStore();

    /// Takes in the scene file. One that is missing or holds no scenes changes nothing.
    void initialize();
    static std::shared_ptr<Schema::RealWorldScenesSchema> parseRealWorldSceneJson(
        const Services::CSJsonDictionary& json);

    std::shared_ptr<Scene> getScene(const std::string& sceneId) const;
    /// The background with a child for each visible object, whose id is its selector. An image that cannot be loaded is
    /// left out.
    Engine::Sprite* getSceneSprite(const std::string& sceneId) const;
    /// A cut from the background, in points from its top left corner. Null for a scene without one.
    Engine::Sprite* getSceneBackgroundRectange(const std::string& sceneId, Engine::Vec2 origin, float width,
                                               float height) const;
    /// Only the id, the name, the background image and the objects inside are carried over.
    std::optional<Scene> getSceneWithObjectsInRectange(const std::string& sceneId, Engine::Vec2 origin, float width,
                                                       float height) const;

    /// Strictly inside, reckoning from the object's position with its size over the content scale.
    static bool isObjectInRectange(Object& object, Engine::Vec2 origin, float width, float height);
    /// Gives an object without a size that of its image, and answers whether it did.
    static bool populateObjectDimensions(Object& object);

    // The filters keep the order, and measure what they keep.
    static Objects filterSceneObjectsBySize(const Objects& objects, Engine::Size min, Engine::Size max);
    /// Both lists, one after the other.
    static Objects filterSceneObjectsWithInclusionList(const Objects& objects, const Objects& inclusions);
    static Objects filterSceneObjectsWithExclusionList(const Objects& objects, const Objects& exclusions);
    static Objects filterSceneObjectsBySizeAndBoundingRectange(const Objects& objects, const Engine::Rect& bounds,
                                                               Engine::Size min, Engine::Size max);

    static std::shared_ptr<Object> getSceneObjectById(const Objects& objects, const std::string& objectId);
    /// The objects whose id contains `text`.
    static Objects getSceneObjectsMatchingId(const Scene& scene, const std::string& text);

private:
    float contentScale_;
    std::map<std::string, std::shared_ptr<Scene>> scenes_;
};

}  // namespace ZanuApp::RealWorld
