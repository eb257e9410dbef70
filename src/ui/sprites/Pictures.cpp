/*
 * Makes sprites and animations from image files, from the catalogue's objects and from other
 * sprites. Both frame list functions turn their input into `Frames` and end in `animateLoaded`,
 * which leaves the loading to `TilePictures`. Overlays and letters find their image by object id
 * through `spriteOfObject`.
 */
#include "ui/sprites/Pictures.h"

#include "core/catalogue/RealWorldObjectMetaInfoStore.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/widgets/LayoutFile.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

using Engine::ActionPtr;
using Engine::Sprite;

constexpr float kLetterGap = 1;

using Frames = std::vector<Controls::TilePictures::Frame>;

ActionPtr animateLoaded(const Frames& frames, float delayPerFrame, int loops, bool restore) {
    // The pictures count towards the page whose `TilePictures::Building` is in force, and come
    // from the texture cache when there is none.
    return Engine::Actions::animate(Controls::TilePictures::frames(frames), delayPerFrame, loops, restore);
}

Sprite* spriteOfObject(const std::string& objectId) {
    const auto object = RealWorld::RealWorldObjectMetaInfoStore::getInstance()->getObject(objectId);
    return object ? Sprite::create(object->imageUri) : nullptr;
}

}  // namespace

ActionPtr Utilities::createAnimateFromFrameList(const Schema::RealWorldObjectList& objects, float delayPerFrame,
                                                int loops, bool restore) {
    Frames frames;
    frames.reserve(objects.size());
    for (const auto& object : objects) {
        if (!object) {
            continue;  // a failed lookup leaves a gap in the list, not a frame
        }
        // Has to come before the test below, which reads the size that measuring fills in.
        RealWorld::RealWorldObjectMetaInfoStore::getInstance()->measure(object);
        if (object->w < 1 || object->h < 1) {
            continue;  // its image is missing or damaged, which measuring it has logged
        }
        // The frame covers the whole image: an object of 64 by 48 gives a rectangle from 0, 0 that
        // is 64 wide and 48 high.
        frames.push_back({object->imageUri, {{}, {object->w, object->h}}});
    }
    return animateLoaded(frames, delayPerFrame, loops, restore);
}

ActionPtr Utilities::createAnimateFromFrameList(const std::vector<std::string>& images, Engine::Size frameSize,
                                                float delayPerFrame, int loops, bool restore) {
    Frames frames;
    frames.reserve(images.size());
    for (const std::string& image : images) {
        // Every frame gets the same rectangle at the origin, whatever size its own image has.
        frames.push_back({image, {{}, frameSize}});
    }
    return animateLoaded(frames, delayPerFrame, loops, restore);
}

Sprite* Utilities::overlapImage(const Engine::Node* node, const std::string& objectId) {
    Sprite* const sprite = spriteOfObject(objectId);
    if (sprite) {
        // `node` must not be null once the object has an image. The position counts in the space
        // of the node's parent, so the sprite covers the node only if it is added to that same
        // parent.
        sprite->setPosition(node->position());
    }
    return sprite;
}

Engine::Size Utilities::getSpriteDimensions(const std::string& image) {
    return Sprite::sizeOf(image).value_or(Engine::Size{});
}

Engine::Node* Utilities::getWidgetsFromJson(const std::string& file) {
    return Engine::LayoutFile::load(file);
}

Sprite* DomUtils::textToSprite(const std::string& text, const std::string& prefix) {
    Sprite* const word = Sprite::create();
    for (const char character : text) {
        if (Sprite* const letter = spriteOfObject(prefix + '_' + character)) {
            const float start = word->contentSize().width;
            letter->setPosition({start, 0});
            // A gap follows each letter, the last one too: letters 10 and 12 wide start at 0 and
            // 11, and the word ends up 24 wide. Its height is that of the last letter added.
            word->setContentSize({start + kLetterGap + letter->contentSize().width, letter->contentSize().height});
            word->addChild(letter);
        }
    }
    word->setPosition(word->contentSize().centre());
    return word;
}

Sprite* DomUtils::duplicateSprite(const Sprite* sprite) {
    // Also ends the recursion for a child that is no sprite, as its cast below gives null.
    if (!sprite) {
        return nullptr;
    }
    Sprite* const copy = Sprite::create();
    copy->setTexture(sprite->texture());
    // Copied by itself, because a size need not come from a texture: a word from `textToSprite`
    // has a size and no picture of its own.
    copy->setContentSize(sprite->contentSize());
    copy->setPosition(sprite->position());
    copy->setAnchorPoint(sprite->anchorPoint());
    copy->setOpacity(sprite->opacity());
    for (const auto& child : sprite->children()) {
        copy->addChild(duplicateSprite(dynamic_cast<const Sprite*>(child.get())));
    }
    return copy;
}

}  // namespace ZanuApp::Common
