#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

namespace Engine::Actions {

/// The top left `size` of each image, as `SpriteFrame::load` gives it.
std::vector<SpriteFrame> loadFrames(const std::vector<std::string>& images, Size size);

/// Shows the frames in turn on the sprite that runs it, `loops` times over. With `restore` the sprite ends on what it
/// showed before. A frame without a texture takes its time and shows the last one before it that has one, or changes
/// nothing when none has.
ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame, int loops = 1, bool restore = false);
/// The same for frames whose textures may still arrive while they play. One that comes after its time shows as soon as
/// it is there, until a later one has come that is due.
ActionPtr animate(std::shared_ptr<const std::vector<SpriteFrame>> frames, float secondsPerFrame, int loops = 1,
                  bool restore = false);

}  // namespace Engine::Actions
