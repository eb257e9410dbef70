#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Short entrances and exits for layers, sprites and labels.
namespace ZanuApp::Common::TransitionUtils {

/// The child of a layer that the layer effects move. A layer without one comes and goes without animation.
inline constexpr int kContentPanelTag = 500;

/// Ten entrances, then the ten exits that mirror them. A side is where the panel comes from or goes to.
enum class LayerTransitionEffect {
    FadeIn,
    FlyInTop,
    FlyInBottom,
    FlyInLeft,
    FlyInRight,
    FlyFadeInTop,
    FlyFadeInBottom,
    FlyFadeInLeft,
    FlyFadeInRight,
    JumpInBottom,
    FadeOut,
    FlyOutTop,
    FlyOutBottom,
    FlyOutLeft,
    FlyOutRight,
    FlyFadeOutTop,
    FlyFadeOutBottom,
    FlyFadeOutLeft,
    FlyFadeOutRight,
    JumpOutBottom,
};

enum class SpriteTransitionEffect { None, FadeIn, FadeOut, SlideInTop, SlideInBottom, SlideInLeft, SlideInRight };

/// Only an entrance adds the layer.
void AddLayerWithTransitionEffect(Engine::Node* parent, Engine::Node* layer, LayerTransitionEffect effect, int zOrder);
/// Only an exit removes the layer; any other effect just fades it.
void RemoveLayerWithTransitionEffect(Engine::Node* layer, LayerTransitionEffect effect);
/// The old layer goes at once.
void ReplaceLayerWithTransitionEffect(Engine::Node* oldLayer, Engine::Node* newLayer, LayerTransitionEffect effect);
void removeLayerFromParentAndCleanup(Engine::Node* layer);

/// A slide ends at `position`; a fade leaves the sprite where it is. Other effects add nothing.
void AddSpriteWithTransitionEffect(Engine::Node* parent, Engine::Node* sprite, Engine::Vec2 position, int zOrder,
                                   SpriteTransitionEffect effect);
void AddLabelWithTransitionEffect(Engine::Node* parent, Engine::Node* label, Engine::Vec2 position, int zOrder,
                                  SpriteTransitionEffect effect);
/// Only `FadeOut` removes the sprite, and it does so at once.
void RemoveSpriteWithTransitionEffect(Engine::Node* sprite, SpriteTransitionEffect effect);
/// Lays the new sprite over the old, which only `FadeIn` removes.
void ReplaceSpriteWithTransitionEffect(Engine::Node* oldSprite, Engine::Node* newSprite, SpriteTransitionEffect effect);
/// No effect changes a texture.
inline void ChangeSpriteTextureWithTransitionEffect(Engine::Node* /*sprite*/, const std::string& /*image*/,
                                                    SpriteTransitionEffect /*effect*/) {}

}  // namespace ZanuApp::Common::TransitionUtils
