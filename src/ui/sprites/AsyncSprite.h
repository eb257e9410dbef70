#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace ZanuApp::Controls {

/// A sprite that starts empty and gets its image once that has loaded in the background, so that a page of many
/// pictures never waits for files. It may be destroyed at any time. An image that is loaded already shows at once.
class AsyncSprite : public Engine::Sprite {
public:
    /// Advancing this abandons every load that is under way.
    static inline int asyncInitCallbackIndex = 0;

    /// An empty path, or a file that cannot be loaded, leaves the sprite empty.
    static AsyncSprite* create(const std::string& file) { return createLoading(file, false); }
    /// The same, in shades of grey.
    static AsyncSprite* createGrey(const std::string& file) { return createLoading(file, true); }
    /// The same, with the picture held at no more than `most` pixels (see `Engine::TextureCache::loadWithin`).
    static AsyncSprite* createWithin(const std::string& file, Engine::Size most) {
        return createLoading(file, false, most);
    }

    /// Completes a load that started when the counter stood at `callbackIndex`.
    static void initWithFileAsyncStatic(const std::string& file, int callbackIndex, Engine::Sprite* sprite, bool grey);

private:
    static AsyncSprite* createLoading(const std::string& file, bool grey, Engine::Size most = {});
};

}  // namespace ZanuApp::Controls
