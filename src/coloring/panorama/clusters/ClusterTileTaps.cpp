/*
 * Answers taps on tiles: opens an address, plays a sound, or animates a sprite in the tile to
 * sounds. The two callbacks that animate find their sprite by the selector its builder gave it,
 * turn a list of pictures into an animation, and hand it with the sounds to `Performer`. That runs
 * the sounds on the tile and the animation on the sprite, side by side, and pauses the tile's
 * listeners in between. Touch events other than `Ended` change nothing.
 */
#include "coloring/panorama/clusters/ClusterGridViewControl.h"
#include "coloring/panorama/clusters/TileParts.h"
#include "core/catalogue/RealWorldObjectMetaInfoStore.h"
#include "core/sound/AudioManager.h"
#include "core/util/Lists.h"
#include "core/util/Text.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"
#include "ui/dom/DomUtils.h"
#include "ui/sprites/Pictures.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

using Control = ClusterGridViewControl;
using Engine::ActionPtr;
using Engine::Node;
using Engine::Sprite;
using Engine::TouchEventType;
namespace Actions = Engine::Actions;

constexpr float kCircleFrameSeconds = 0.2F;
// Waited between the two calls that start a sound, not from the end of the first sound.
constexpr float kCircleEchoSeconds = 0.9F;
constexpr float kPictureSoundGapSeconds = 0.5F;
constexpr float kPictureLastFrameSeconds = 0.6F;

// The id is copied into the action, which runs when the caller's string may be gone.
ActionPtr play(const std::string& soundId) {
    return Actions::call([soundId] { AudioManager::getInstance()->playAudioFromId(soundId); });
}

ActionPtr playBoth(const std::string& first, float gapSeconds, const std::string& second) {
    return Actions::sequence(play(first), Actions::delay(gapSeconds), play(second));
}

/// A tapped tile, and the sprite in it that is to move.
struct Performer {
    // Either pointer is null when the sender or the element found is of another class, so callers
    // test `sprite` before `perform`.
    Performer(Engine::Object* sender, const char* selector)
        : tile(dynamic_cast<Node*>(sender)), sprite(dynamic_cast<Sprite*>(DomUtils::querySelector(tile, selector))) {}

    /// The tile takes no tap until the animation is over.
    void perform(ActionPtr sounds, ActionPtr animation) const {
        tile->runAction(std::move(sounds));
        Engine::EventDispatcher::get().setListenersPaused(tile, true);
        // Copies the tile's pointer instead of capturing `this`: the `Performer` is a local of the
        // callback and is gone when the animation ends.
        const auto resume = [tile = tile] { Engine::EventDispatcher::get().setListenersPaused(tile, false); };
        // Resuming is the last step of the sprite's sequence, so the animation sets how long taps
        // are blocked, not the sounds running on the tile. If this step were lost, the tile would
        // stay deaf.
        sprite->runAction(Actions::sequence(std::move(animation), Actions::call(resume)));
    }

    // Must stay declared before `sprite`, whose initialiser searches in it.
    Node* tile;
    Sprite* sprite;
};

}  // namespace

void Control::navigateToUriCallback(Engine::Object* /*sender*/, TouchEventType type, const std::string& address) {
    // A tile without a target has an empty address, and a tap on it does nothing.
    if (type != TouchEventType::Ended || address.empty()) {
        return;
    }
    if (Utilities::contains(address, "market://details") || Utilities::contains(address, "https://")) {
        ProtocolHandler::getInstance()->execute(address);
    } else {
        Services::Navigator::navigateToUri(address);
    }
}

void Control::playAudioOnClickCallback(Engine::Object* /*sender*/, TouchEventType type, const std::string& soundId) {
    if (type == TouchEventType::Ended) {
        AudioManager::getInstance()->playAudioFromId(soundId);
    }
}

void Control::playAnimationAndAudioOnClickCallback(Engine::Object* sender, TouchEventType type,
                                                   const std::string& firstSoundId, const std::string& secondSoundId,
                                                   const std::string& catalogueType) {
    const Performer circle(sender, TileParts::kCircleSelector);
    if (type != TouchEventType::Ended || !circle.sprite) {
        return;
    }
    const auto catalogue = RealWorld::RealWorldObjectMetaInfoStore::getInstance()->getSet(catalogueType);
    ActionPtr animation = nullptr;
    if (catalogue) {
        // `page` has to be alive while the frames are created, so both stay in one block.
        const Controls::TilePictures::Building page(circle.sprite);  // the frames are pictures of the tile's page
        // No more frames than a tile may list, however large the type
        const auto frames = Utilities::firstOf(catalogue->objectList, ClusterTileData::kMostFrames,
                                               "The type " + catalogueType, "frames");
        // At 0.2 seconds a frame, 5 objects take 1 second and the longest list, 64, takes 12.8.
        animation = Utilities::createAnimateFromFrameList({frames.begin(), frames.end()}, kCircleFrameSeconds, 1, true);
    }
    // The second sound follows the last frame because it is part of the sprite's sequence, and the
    // tile takes taps again after that sound has been started.
    circle.perform(playBoth(firstSoundId, kCircleEchoSeconds, firstSoundId),
                   Actions::sequence(std::move(animation), play(secondSoundId)));
}

void Control::simpleAnimateAndPlayAudioCallback(Engine::Object* sender, TouchEventType type,
                                                const ClusterTileData& tile) {
    const Performer picture(sender, TileParts::kPictureSelector);
    if (type != TouchEventType::Ended || !picture.sprite) {
        return;
    }
    ActionPtr animation = nullptr;
    {
        const Controls::TilePictures::Building page(picture.sprite);  // the frames are pictures of the tile's page
        // The frames are given the size that the sprite takes up in its parent, with its scale,
        // while `restore` below puts back the content size.
        animation = Utilities::createAnimateFromFrameList(tile.animationFrames, picture.sprite->boundingBox().size,
                                                          tile.animationFrameRate, 1, false);
    }
    // The picture that the page took for the tile: the cache's, which may have come since the tap, or else the one it
    // showed then, which the cache may have let go meanwhile. One that the page left out stays out.
    const auto restore = [sprite = picture.sprite, image = tile.imgUri, shown = picture.sprite->frame().texture,
                          size = picture.sprite->contentSize()] {
        // Looked up when the animation is over, not at the tap. `shown` holds on to the old
        // texture until then.
        Engine::Texture* const cached = Engine::TextureCache::get().find(image);
        sprite->setTexture(cached ? cached : shown.get());
        sprite->setContentSize(size);
    };
    // The last frame stays for another 0.6 seconds before the tile's own picture returns, and only
    // then does the tile take taps again.
    picture.perform(playBoth(tile.animationSound, kPictureSoundGapSeconds, tile.tileAudioId),
                    Actions::sequence(std::move(animation), Actions::after(kPictureLastFrameSeconds, restore)));
}

}  // namespace ZanuApp::Common
