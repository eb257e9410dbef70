#include "core/catalogue/CatalogueHelpers.h"

#include "core/data/CSJsonDictionary.h"
#include "engine/render/Sprite.h"

namespace ZanuApp::RealWorld {

std::map<std::string, std::string> readAttributes(const Services::CSJsonDictionary& entry) {
    std::map<std::string, std::string> attributes;
    for (const Services::CSJsonDictionary& attribute : entry.getArrayItems("attributes")) {
        attributes[attribute.getItemStringValue("name")] = attribute.getItemStringValue("value");
    }
    return attributes;
}

bool measureIfUnsized(const std::string& image, float& width, float& height) {
    const Engine::Sprite* const sprite = width < 1 || height < 1 ? Engine::Sprite::create(image) : nullptr;
    if (sprite == nullptr) {
        return false;
    }
    width = sprite->contentSize().width;
    height = sprite->contentSize().height;
    return true;
}

}  // namespace ZanuApp::RealWorld
