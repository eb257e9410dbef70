#include "engine/render/FrameAnimation.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace Engine::Actions {

std::vector<SpriteFrame> loadFrames(const std::vector<std::string>& images, Size size) {
    std::vector<SpriteFrame> frames;
    frames.reserve(images.size());
    for (const std::string& image : images) {
        frames.push_back(SpriteFrame::load(image, {{}, size}));
    }
    return frames;
}

ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame, int loops, bool restore) {
    return animate(std::make_shared<const std::vector<SpriteFrame>>(std::move(frames)), secondsPerFrame, loops,
                   restore);
}

ActionPtr animate(std::shared_ptr<const std::vector<SpriteFrame>> frames, float secondsPerFrame, int loops,
                  bool restore) {
    constexpr float kFrameSlack = 1e-3F;  // a frame that is due must show, however the time was rounded
    const float steps = static_cast<float>(frames->size()) * static_cast<float>(std::max(loops, 0));
    return tween(steps * secondsPerFrame, [frames = std::move(frames), steps, restore](Node& node) -> TweenStep {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || steps == 0) {
            return [](float /*share*/) {};
        }
        return [sprite, frames, steps, restore, before = sprite->frame()](float share) {
            const auto step = static_cast<std::size_t>(std::min(share * steps + kFrameSlack, steps - 1));
            if (restore && share == 1) {
                sprite->setFrame(before);
                return;
            }
            // The frame that is due, or else the last before it that has a texture: one that comes after its time
            // shows from then until the next that has come is due, so that frames decoded more slowly than they play
            // still show, where the tile would otherwise keep its picture
            const std::size_t count = frames->size();
            for (std::size_t back = 0; back < std::min(step + 1, count); ++back) {
                if (const SpriteFrame& shown = (*frames)[(step - back) % count]; shown.texture) {
                    sprite->setFrame(shown);
                    return;
                }
            }
        };
    });
}

}  // namespace Engine::Actions
