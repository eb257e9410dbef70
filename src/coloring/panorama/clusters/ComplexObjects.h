#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ui/buttons/ClickCallback.h"

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::Common {

struct ComplexObjectsComponentSchema {
    std::string objectId;
    std::string imgSrc;
    /// The centre, as shares of the area that the object fills.
    float x = 0;
    float y = 0;
    int zIndex = 0;
    std::string objectAudioId;
};

struct ComplexObjectsSchema {
    /// An object's parts past this many, over all its entries, are not built, since every tile of the object builds
    /// them all. Those that ship have three.
    static constexpr std::size_t kMostParts = 16;

    std::string id;
    std::string name;
    std::vector<ComplexObjectsComponentSchema> componentsList;
};

struct ComplexObjectsMetaInfo {
    std::string name;
    std::vector<ComplexObjectsSchema> objectsList;
};

/// The catalogue of pictures whose parts can be tapped one by one, each with a sound of its own.
class ComplexObjects {
public:
    static ComplexObjects* getInstance();
    ComplexObjects() { initialize(); }

    /// Reads the catalogue. One that is missing or damaged has no objects.
    bool initialize();
    static std::shared_ptr<ComplexObjectsMetaInfo> parseJson(const Services::CSJsonDictionary& json);

    /// The parts of every object with this id, spread over `area` from the node's origin. Never null.
    Engine::Node* createObjectById(const std::string& id, Engine::Size area) const;
    /// How many parts `createObjectById` builds for this id.
    std::size_t countParts(const std::string& id) const;
    /// The last object with this id, or an empty one.
    ComplexObjectsSchema getObjectsMetaData(const std::string& id) const;

    static void playAudioOnClickCallback(Engine::Object* sender, Engine::TouchEventType type,
                                         const std::string& soundId);

private:
    std::vector<ComplexObjectsSchema> objects_;
};

}  // namespace ZanuApp::Common
