/*
 * Hands out an empty sprite at once and gives it its texture when the background load reports
 * back. The callback holds the sprite only weakly, and `initWithFileAsyncStatic` checks that it is
 * still there.
 */
#include "ui/sprites/AsyncSprite.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/pipeline/Shader.h"

namespace ZanuApp::Controls {
namespace {

constexpr const char* kGreyShaderFile = "shader/efx_gray.fsh";

const Engine::Shader* greyShader() {
    const auto source = Engine::Files::read(kGreyShaderFile);
    if (!source) {
        Engine::log("Cannot read the shader %s", kGreyShaderFile);
        return nullptr;
    }
    return Engine::Shader::fromSource(*source);
}

}  // namespace

AsyncSprite* AsyncSprite::createLoading(const std::string& file, bool grey, Engine::Size most) {
    auto* const sprite = Engine::makePooled<AsyncSprite>();
    if (!file.empty()) {
        // The counter is read now, as the load starts: a load begun at 3 is dropped if the counter
        // stands at 4 when it ends.
        Engine::TextureCache::get().loadInBackground(
            file,
            [file, grey, index = asyncInitCallbackIndex, watched = Engine::Weak(sprite)](Engine::Texture* loaded) {
                if (loaded) {
                    initWithFileAsyncStatic(file, index, watched.get(), grey);
                }
            },
            most);
    }
    return sprite;
}

void AsyncSprite::initWithFileAsyncStatic(const std::string& file, int callbackIndex, Engine::Sprite* sprite,
                                          bool grey) {
    // The order matters: a null sprite is ruled out before it is used, and the shader is read only
    // once the texture is set.
    if (sprite && callbackIndex == asyncInitCallbackIndex && sprite->setTexture(file) && grey) {
        sprite->setShader(greyShader());
    }
}

}  // namespace ZanuApp::Controls
