/*
 * Decides what a tap on a tile does. `XTLayer` also reports taps that landed elsewhere, so the
 * point is checked before the click target is looked up, and the target's text then chooses
 * between a sound and a page.
 */
#include "framework/gestures/UIElement.h"

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/sound/AudioManager.h"
#include "core/util/Text.h"
#include "framework/style/UINodeData.h"
#include "shell/Navigator.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

constexpr std::string_view kIdleTarget = "Home";
constexpr std::string_view kSoundMark = "ms-audio";
constexpr std::size_t kSoundPrefixLength = 15;
/// A drag so slow that no single step of it counts as a move would otherwise tap whatever it ends on.
constexpr float kLongestTapTravel = 20;

std::string soundFileOf(std::string key) {
    const std::string folder = "audio/" + Services::AppManager::appName();
    // The first 15 characters give way to the app's audio folder and the rest is kept. A shorter
    // key is replaced whole.
    return key.replace(0, kSoundPrefixLength, folder);
}

}  // namespace

bool UIElement::init() {
    setColor(Engine::kWhite);
    setOpacity(0);
    return true;
}

void UIElement::xtTapGesture(Engine::Vec2 point) {
    const std::string target = isTappedAt(point) ? clickTarget() : "";
    // An empty target stands for a missed tile as well as for one without data.
    if (target.empty() || target == kIdleTarget) {
        return;
    }
    if (Utilities::contains(target, kSoundMark)) {
        Common::AudioManager::getInstance()->playEffect(soundFileOf(target), false);
    } else {
        Services::Navigator::navigateToUri(target);
    }
}

bool UIElement::isTappedAt(Engine::Vec2 point) const {
    const Engine::Rect box = boundingBox();
    // `point` is in the tile's own space but `box` is in its parent's, so the origin is added: a
    // box at (100, 50) tests (10, 10) as (110, 60).
    return box.contains(box.origin + point) && !isClippedAt(convertToWorldSpace(point)) &&
           lastTravel() <= kLongestTapTravel;
}

std::string UIElement::clickTarget() const {
    const auto* const data = Common::DomUtils::getData<UINodeData>(this, UINodeData::kKey);
    return data && data->component ? data->component->record<Schema::TileTemplateSchema>().clicktarget : "";
}

}  // namespace ZanuApp::Controls
