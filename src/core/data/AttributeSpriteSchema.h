/*
 * Describes a quiz sprite in two layers: a base with what defines it and a derived part with the
 * state it gathers in play. clone copies the base and lets the derived part take its defaults, so
 * the struct in which a field is declared decides whether a clone keeps it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Engine {
class Sprite;
}

namespace ZanuApp::Schema {

/// The fields of a quiz sprite that a clone carries over.
struct QuizSpriteDescription {
    std::map<std::string, std::string> attributes;
    int value = 0;
    std::string imageUri;
    std::string text;
    std::string objectId;
    std::string audioId;
    int zOrder = 2;
    int kind = 0;
    Engine::Vec2 position;
    float rotation = 0;
    std::uint8_t horizontalAlignment = 0;
    std::uint8_t verticalAlignment = 0;
    bool isDraggable = false;
    float fontSize = -1;
    std::string fontName;
    Engine::Color3 color{254, 254, 254};
    Engine::Size size{-1, -1};
    Engine::Rect touchArea;
    int row = 0;
    int column = 0;
    std::uint8_t shape = 0;
    std::string groupId;
    bool isSolution = false;
    int repeatCount = 0;
    bool isReference = false;
    // A clone copies these pointers and so refers to the same engine sprites as its source.
    std::vector<Engine::Sprite*> sprites;  // not held: their scene owns them
    bool isDecorative = false;
    std::uint8_t touchEffect = 0;
    bool hasShadow = false;
    bool hasFrame = false;
    bool isDropTarget = false;
    bool isVisible = true;
    float scale = 1;
    bool isTouchable = true;
    std::vector<Engine::Vec2> outline;
    std::vector<Engine::Vec2> dropPoints;
    int score = 0;
};

/// One sprite of a quiz. The fields declared here start afresh in a clone.
struct AttributeSpriteSchema : QuizSpriteDescription {
    std::unique_ptr<AttributeSpriteSchema> clone() const {
        // Narrowing to the base is what drops the state: built from *this directly, the new sprite
        // would be a full copy. A sprite with tapCount 3 and score 5 gives a clone with tapCount 0
        // and score 5.
        const QuizSpriteDescription& description = *this;
        // The braces fill the base and leave the other fields to their initializers. This needs
        // the struct to stay an aggregate, so declaring a constructor in it would break the line.
        return std::make_unique<AttributeSpriteSchema>(AttributeSpriteSchema{description});
    }

    std::string id;
    int slotIndex = -1;
    std::string shownImageUri;
    std::string shownText;
    Engine::Vec2 homePosition;
    bool isSelected = false;
    bool isMatched = false;
    int paddingX = 12;
    int paddingY = 12;
    int tapCount = 0;
    int matchIndex = -1;
    int opacity = Engine::kOpaque;
    bool isEnabled = true;
    std::vector<int> visitedSlots;
    bool isDragged = false;
    bool isPlaced = false;
    bool isHinted = false;
    bool isAnimating = false;
    bool isLocked = false;
    int tag = 0;
    std::int64_t lastTouchTicks = 0;
    std::string selector;
    std::string givenAnswer;
    std::vector<int> rightAttempts;
    std::vector<int> wrongAttempts;
};

}  // namespace ZanuApp::Schema
