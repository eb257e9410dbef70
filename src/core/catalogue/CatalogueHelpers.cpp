/*
 * Turns a JSON list of names and values into a map, and fills in a missing picture size from the
 * picture itself.
 */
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
    // A size of 80 by 0 fails this test, and then both sides are replaced, the 80 too.
    if (width >= 1 && height >= 1) {
        return false;
    }
    const auto size = Engine::Sprite::sizeOf(image);
    if (!size) {
        return false;
    }
    width = size->width;
    height = size->height;
    return true;
}

}  // namespace ZanuApp::RealWorld
