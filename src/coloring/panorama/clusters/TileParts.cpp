/*
 * Makes the callbacks, touchable sprites and boxes that tiles are assembled from. Both kinds of
 * callback hand the tap on to ClusterGridViewControl with the string they were made with, and the
 * sprite builders all go through tappable, so its touch settings apply to each of them.
 */
#include "coloring/panorama/clusters/TileParts.h"

#include "coloring/panorama/clusters/ClusterGridViewControl.h"
#include "ui/layout/Boxes.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common::TileParts {

using Controls::ClickCallback;
using Controls::TouchableSprite;
using Engine::Node;

ClickCallback opens(const std::string& address) {
    // The string is captured by value because the callback can run long after the caller's
    // argument is gone.
    return [address](Engine::Object* sender, Engine::TouchEventType type) {
        ClusterGridViewControl::navigateToUriCallback(sender, type, address);
    };
}

ClickCallback plays(const std::string& soundId) {
    return [soundId](Engine::Object* sender, Engine::TouchEventType type) {
        ClusterGridViewControl::playAudioOnClickCallback(sender, type, soundId);
    };
}

TouchableSprite* tappable(Engine::Size size, ClickCallback onTap) {
    TouchableSprite* const sprite =
        TouchableSprite::create(std::move(onTap), false, Controls::SpriteTouchEffect::Button);
    sprite->setContentSize(size);
    return sprite;
}

TouchableSprite* tappableAround(Node* content, ClickCallback onTap) {
    if (!content) {
        return nullptr;
    }
    // The touch area takes the content's own size, without its scale.
    TouchableSprite* const sprite = tappable(content->contentSize(), std::move(onTap));
    Controls::addInCentre(sprite, content);
    return sprite;
}

TouchableSprite* tappableImage(const std::string& image, ClickCallback onTap) {
    // Created with an empty size, since there is no content to measure before the texture is set.
    TouchableSprite* const sprite = tappable({}, std::move(onTap));
    return Controls::TilePictures::setTexture(sprite, image) ? sprite : nullptr;
}

Controls::div* coloredBox(Engine::Size size, Engine::Color3 color) {
    Controls::div* const box = Controls::div::create(size);
    box->setColor(color);
    return box;
}

}  // namespace ZanuApp::Common::TileParts
