/*
 * Picks the sprites of a quiz by one of their flags. The three getters differ just in the flag and
 * the value that they hand to withFlag.
 */
#include "core/data/AttributeQuizSchema.h"

namespace ZanuApp::Schema {
namespace {

using Sprites = AttributeQuizSchema::Sprites;

// The list comes in by value, so erasing leaves the quiz's own list whole. The pointers still lead
// to the same sprites, and none may be null.
Sprites withFlag(Sprites sprites, bool QuizSpriteDescription::*flag, bool value) {
    std::erase_if(sprites, [=](const AttributeSpriteSchema* sprite) { return sprite->*flag != value; });
    return sprites;
}

}  // namespace

Sprites AttributeQuizSchema::getReferenceData(const AttributeQuizSchema& quiz) {
    return withFlag(quiz.sprites, &QuizSpriteDescription::isReference, true);
}

Sprites AttributeQuizSchema::getNonReferenceData(const AttributeQuizSchema& quiz) {
    return withFlag(quiz.sprites, &QuizSpriteDescription::isReference, false);
}

Sprites AttributeQuizSchema::getDecorativeData(const AttributeQuizSchema& quiz) {
    return withFlag(quiz.sprites, &QuizSpriteDescription::isDecorative, true);
}

}  // namespace ZanuApp::Schema
