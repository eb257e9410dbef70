#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/AttributeSpriteSchema.h"

namespace ZanuApp::Schema {

/// One quiz: its texts, and its sprites, which it does not own.
struct AttributeQuizSchema {
    using Sprites = std::vector<AttributeSpriteSchema*>;

    // Each keeps the quiz's order. A decorative sprite is in one of the first two lists as well.
    static Sprites getReferenceData(const AttributeQuizSchema& quiz);
    static Sprites getNonReferenceData(const AttributeQuizSchema& quiz);
    static Sprites getDecorativeData(const AttributeQuizSchema& quiz);

    std::string id;
    std::string title;
    std::string question;
    std::string questionAudioId;
    std::string solution;
    std::string solutionAudioId;
    std::string backgroundUri;
    std::uint8_t difficulty = 0;
    std::int64_t timeLimitMilliseconds = 0;
    Sprites sprites;
    std::vector<int> solutionOrder;
    std::vector<std::string> matchedAttributes;
};

}  // namespace ZanuApp::Schema
