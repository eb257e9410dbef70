#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZanuApp::Schema {

struct RealWorldSceneObjectSchema;
using RealWorldSceneObjectList = std::vector<std::shared_ptr<RealWorldSceneObjectSchema>>;

/// One object placed in a scene, or a component of such an object.
struct RealWorldSceneObjectSchema {
    std::string objectId;
    std::string parentId;
    std::string name;
    std::string imgSrc;
    std::string musicSrc;
    std::string color;  // hexadecimal
    float rotate = 0;
    float scale = 1;
    float x = 0;
    float y = 0;
    float h = 0;  // the store measures the image when either is below 1
    float w = 0;
    int zIndex = 0;
    int opacity = 0;  // a placed object is read as 255 unless its file says otherwise; a component stays at 0
    bool visible = true;
    bool isFlipX = false;
    bool isFlipY = false;
    std::string animationName;
    std::string animationType;
    std::string objectType;
    int animationRepeatCount = 0;
    int animationStartTime = 0;
    int animationEndTime = 0;
    int rhymeTimeLength = 0;
    std::map<std::string, std::string> attributes;
    RealWorldSceneObjectList components;
};

/// A background, or a blank area of `w` by `h`, with objects placed on it. A copy shares them with the original.
struct RealWorldSceneSchema {
    std::string id;
    std::string name;
    std::string bgImgSrc;
    std::string bgMusicSrc;
    std::string customKey1;
    std::string customKey2;
    std::string customKey3;
    float h = 0;
    float w = 0;
    RealWorldSceneObjectList objectList;
};

/// The content of the scene file.
struct RealWorldScenesSchema {
    std::string name;
    std::vector<std::shared_ptr<RealWorldSceneSchema>> scenes;
};

}  // namespace ZanuApp::Schema
