/*
 * Covers the screen with still pictures of both scenes and plays a page-turn animation over them.
 * Entering builds a container with the old picture, the new one and the turning page, in that
 * order, and two timers then run side by side: one reveals the new picture partway through, the
 * other ends the transition after the last frame. If the container can't be built, the transition
 * finishes at once. Leaving removes the container.
 */
#include "ui/transitions/TransitionCrossFadeV2.h"

#include <cmath>

#include "core/sound/AudioManager.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameAnimation.h"

namespace ZanuApp::Common {
namespace {

namespace Actions = Engine::Actions;

constexpr int kFrameCount = 15;
constexpr float kSecondsPerFrame = 0.1F;
// At 0.1 seconds a frame, this is when seven of the fifteen frames have played and `s8.png` is
// due.
constexpr float kSwapSeconds = 0.7F;  // when the turning page hides the most
constexpr int kContainerTag = static_cast<int>(0xFAEEFADE);
constexpr int kContainerZOrder = 2;

std::vector<std::string> pageFrames() {
    std::vector<std::string> frames;
    for (int number = 1; number <= kFrameCount; ++number) {
        frames.push_back(Utilities::format("app/tr/page_in/s{0}.png", Utilities::itos(number)));
    }
    return frames;
}

// The size is cut to whole pixels. Without a scene the canvas comes back blank rather than null,
// so a missing outgoing scene doesn't stop the page from turning.
Engine::Canvas* snapshotOf(Engine::Scene* scene) {
    const Engine::Size window = Utilities::getWinSize();
    Engine::Canvas* const canvas = Engine::Canvas::create({std::trunc(window.width), std::trunc(window.height)});
    if (canvas && scene) {
        canvas->setPosition(window.centre());
        canvas->stamp(*scene);
    }
    return canvas;
}

}  // namespace

TransitionCrossFadeV2* TransitionCrossFadeV2::create(float duration, Engine::Scene* incoming) {
    return incoming ? Engine::makePooled<TransitionCrossFadeV2>(duration, incoming) : nullptr;
}

Engine::ActionPtr TransitionCrossFadeV2::createAnimateFromFrameList(const std::vector<std::string>& images,
                                                                    Engine::Size frameSize, float secondsPerFrame,
                                                                    int loops, bool restore) {
    return Actions::animate(Actions::loadFrames(images, frameSize), secondsPerFrame, loops, restore);
}

void TransitionCrossFadeV2::onEnter() {
    TransitionScene::onEnter();
    if (!turnPage()) {
        finish();
    }
}

// Adds nothing to the transition until all three pictures exist, so after a false result `onEnter`
// has only to finish.
bool TransitionCrossFadeV2::turnPage() {
    const std::vector<std::string> frames = pageFrames();
    Engine::Canvas* const incoming = snapshotOf(incomingScene());
    Engine::Canvas* const outgoing = snapshotOf(outgoingScene());
    Engine::Sprite* const page = Engine::Sprite::create(frames.front());
    if (!incoming || !outgoing || !page) {
        return false;
    }

    // The new picture lies over the old one, so it starts invisible and becomes opaque in a single
    // step, with no blend. The action runs on the same sprite that it captures.
    Engine::Sprite* const newPage = incoming->sprite();
    newPage->setOpacity(0);
    newPage->runAction(Actions::after(kSwapSeconds, [newPage] { newPage->setOpacity(Engine::kOpaque); }));

    page->setPosition(Utilities::getWinCenter());
    // `finish` is a step of the page's own sequence, so the frames set the length: 15 × 0.1 = 1.5
    // seconds. The first image gives the size for all the frames.
    page->runAction(
        Actions::sequence(createAnimateFromFrameList(frames, page->contentSize(), kSecondsPerFrame, 1, true),
                          Actions::call([this] { finish(); })));

    Node* const container = Engine::ColorLayer::create();
    container->addChild(outgoing);
    container->addChild(incoming);
    container->addChild(page);
    addChild(container, kContainerZOrder, kContainerTag);
    AudioManager::getInstance()->playAudioFromFile("app/sfx/page_transition.mp3");
    return true;
}

void TransitionCrossFadeV2::onExit() {
    removeChildByTag(kContainerTag);
    TransitionScene::onExit();
}

}  // namespace ZanuApp::Common
