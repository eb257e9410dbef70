/*
 * Sets or animates opacity and colour node by node over the list from getChildenRecursive. FadeIn
 * and FadeOut go through the three-argument fadeTo, which gives each descendant an action of its
 * own.
 */
#include "ui/effects/Fades.h"

#include "engine/actions/Actions.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Common::DomUtils {
namespace {

constexpr float kFadeSeconds = 1;
constexpr std::uint8_t kDimmed = 120;

}  // namespace

void setOpacity(Engine::Node* node, std::uint8_t opacity) {
    for (const auto& descendant : getChildenRecursive(node)) {
        descendant->setOpacity(opacity);
    }
}

void FadeIn(Engine::Node* node) {
    fadeTo(node, kFadeSeconds, Engine::kOpaque);
}

void FadeOut(Engine::Node* node) {
    fadeTo(node, kFadeSeconds, 0);
}

void fadeTo(Engine::Node* node, float duration, int opacity) {
    for (const auto& descendant : getChildenRecursive(node)) {
        // The cast keeps the low eight bits, so opacity must lie in 0 to 255: 256 would come out
        // as 0.
        descendant->runAction(Engine::Actions::fadeTo(duration, static_cast<std::uint8_t>(opacity)));
    }
}

void fadeTo(Engine::Node* sprite) {
    sprite->runAction(Engine::Actions::fadeTo(0, kDimmed));
}

void deepSetColor(Engine::Node* sprite, Engine::Color3 color) {
    if (sprite->children().empty()) {
        return;
    }
    for (const auto& descendant : getChildenRecursive(sprite)) {
        descendant->setColor(color);
    }
    // The list leaves out the sprite itself, hence this extra call.
    sprite->setColor(color);
}

}  // namespace ZanuApp::Common::DomUtils
