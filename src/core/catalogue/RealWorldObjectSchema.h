#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZanuApp::Schema {

/// One thing of the catalogue: an animal, a letter, a frame of an animation.
struct RealWorldObjectSchema {
    std::string objectId;  // starts with the name of its type
    std::string name;
    std::string text;
    std::string color;
    std::string colorcode;
    std::string shape;
    std::string imageUri;
    std::string alphabet;
    std::string senses;
    std::string endalphabet;
    std::string phonic;
    std::string rhyme;
    float w = 0;  // points; the catalogue measures the image when either is below 1
    float h = 0;
    int noofframes = 1;
    std::string frameformat;
    std::string audioId;
    std::map<std::string, std::string> attributes;
};

using RealWorldObjectList = std::vector<std::shared_ptr<RealWorldObjectSchema>>;

/// The objects of one kind. A copy shares them with the original.
struct RealWorldTypeSchema {
    std::string name;
    std::string suffix;
    std::string type;
    std::string objectSrc;  // any text means that the objects stand in the type's own file; it is not a path
    RealWorldObjectList objectList;
};

using RealWorldTypeList = std::vector<std::shared_ptr<RealWorldTypeSchema>>;

}  // namespace ZanuApp::Schema
