/*
 * Turns an address into a scene or a layer through `BigFactory` and keeps the stack of addresses
 * that back walks through. Page changes made here meet in `open`, which puts the new stack and
 * address in place before `navigateToUriImpl` builds the scene, and restores the old ones if
 * nothing was built. Layers go through `navigateToLayer` and leave the stack alone. The shared
 * `State` also holds the back key priorities, which are swapped for a fresh set before a page is
 * built, since scenes take theirs while under construction.
 */
#include "shell/Navigator.h"

#include <algorithm>
#include <array>

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/configuration/RegisteredApps.h"
#include "core/sound/AudioManager.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "core/util/Url.h"
#include "engine/base/Log.h"
#include "engine/render/DrawNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "shell/BigFactory.h"
#include "shell/PageName.h"
#include "shell/PlatformServices.h"
#include "ui/VxLabel.h"
#include "ui/ZOrder.h"
#include "ui/transitions/TransitionCrossFadeV2.h"
#include "ui/transitions/TransitionUtils.h"

namespace ZanuApp::Services::Navigator {
namespace {

using Common::BigFactory;
using Common::Url;
using Common::TransitionUtils::LayerTransitionEffect;
using Engine::Node;
using Engine::Stage;
namespace Utilities = Common::Utilities;

using Stack = std::vector<std::string>;

constexpr float kPageTurnSeconds = 1.5F;
/// On a long way through the app, every so many pages start with an empty texture cache.
constexpr std::size_t kPagesPerPurge = 10;

// Indexed by the value of a `Pages` enumerator, so both must keep the same order.
constexpr std::array kPageIds{"stickerboard"};

struct Entrance {
    std::string_view name;
    LayerTransitionEffect effect;
};
constexpr std::array kEntrances{
    Entrance{"flyInLeft", LayerTransitionEffect::FlyInRight},  // named for the way that it moves
    Entrance{"flyIn_Top", LayerTransitionEffect::FlyInTop},
    Entrance{"jumpInBottom", LayerTransitionEffect::JumpInBottom},
    Entrance{"flyIn_Bottom", LayerTransitionEffect::FlyInBottom},
    Entrance{"flyFadeInBottom", LayerTransitionEffect::FlyFadeInBottom},
};

struct HeldPriority {
    const Node* holder;
    int value;
};

// `held` runs from high to low, because a new value is one below the last, so its back is the
// lowest. The ceiling counts while nothing is held: 100 at the start, 121 once `navigateToUriImpl`
// has begun a page.
struct BackKeyPriorities {
    int ceiling = MinBackkeyListenerPriority;
    std::vector<HeldPriority> held;
};

struct State {
    Stack stack;
    BackKeyPriorities priorities;
    /// True while the first scene runs.
    bool isLaunch = false;
};

State& state() {
    static Engine::Immortal<State> instance;
    return *instance;
}

void logUnknown(const char* kind, const std::string& uri) {
    Engine::log("Navigator: the address \"%s\" names no %s", uri.c_str(), kind);
}

// An id equal to the app's own name stands for the home page. Other ids are passed on as the
// factory's names.
std::string pageNameOf(const std::string& uri) {
    const std::string id = Url::getParam(uri, "id");
    return id == AppManager::appName() ? Common::PageName::HomePage : id;
}

void run(Engine::Scene* scene) {
    Stage& stage = Stage::get();
    const bool isFirst = !stage.runningScene();
    // Stores the new value and yields the old one. The first scene sets the flag and the second
    // reads and clears it, so a cross-fade comes with the third scene at the earliest, and home
    // follows a splash without one.
    const bool followsFirst = std::exchange(state().isLaunch, isFirst);
    if (!isFirst) {
        Common::AudioManager::getInstance()->stopAllAudio();
    }
    const bool turnsPage = !isFirst && !followsFirst && AppManager::appName() == Common::RegisteredApps::CrayonDell;
    stage.replaceScene(turnsPage ? Common::TransitionCrossFadeV2::create(kPageTurnSeconds, scene) : scene);
}

/// Opens a page with `below` as the way back from it. The page is built with its address already in place.
bool open(const std::string& uri, Stack below, bool isBack) {
    // The purge comes with 9, 19 or 29 pages below. It has to precede the build, or it would drop
    // the new page's own textures, and an address without a creator does not empty the cache for
    // nothing.
    if (below.size() % kPagesPerPurge == kPagesPerPurge - 1 && BigFactory::hasSceneCreator(pageNameOf(uri))) {
        Engine::TextureCache::get().removeAll();
    }
    // On the way back the address is already on top of `below`. One that is found further down
    // keeps its place: visiting B from [A, B, C] leaves the stack as it is.
    if (!isBack && std::ranges::find(below, uri) == below.end() && !Utilities::contains(uri, "id=splashscreen")) {
        below.push_back(uri);
    }

    PlatformServices& services = *PlatformServices::getInstance();
    // The old values are kept because only the attempt to build the page shows whether the address
    // names one.
    Stack oldStack = std::exchange(state().stack, std::move(below));
    std::string oldUri = std::exchange(services.currentUri, uri);
    const bool hadNavigated = std::exchange(services.navigated, true);
    if (navigateToUriImpl(uri)) {
        return true;
    }
    state().stack = std::move(oldStack);
    services.currentUri = std::move(oldUri);
    services.navigated = hadNavigated;
    return false;
}

// The empty stack forgets the way back, so the new address stands alone in it. The event is raised
// only if the page was built.
void startOverAt(const std::string& uri) {
    if (open(uri, {}, false)) {
        AppManager::get()->triggerFirstPageLoadEvent();
    }
}

}  // namespace

const std::vector<std::string>& navStack() {
    return state().stack;
}

void navigateToUri(const std::string& uri, bool isBack) {
    if (isLayerUri(uri)) {
        navigateToLayer(uri);
        return;
    }
    // Works on a copy, so an address that fails costs nothing. Going back from [A, B, C] arrives
    // here with B: C is dropped and [A, B] becomes the stack.
    Stack below = navStack();
    if (isBack && !below.empty()) {
        below.pop_back();
    }
    // A copy, since the caller's text may be an entry of the stack or belong to the old page.
    open(std::string(uri), std::move(below), isBack);
}

bool navigateToUriImpl(const std::string& uri) {
    // Must come before the build, because `BaseScene` takes its priority in its constructor and
    // should draw 120 from the new set. If there is no scene, the page that stays gets its own set
    // back.
    BackKeyPriorities old = std::exchange(state().priorities, {.ceiling = MaxBackkeyListenerPriority});
    Engine::Scene* const scene = getSceneFromUri(uri);
    if (!scene) {
        state().priorities = std::move(old);
        logUnknown("page", uri);
        return false;
    }
    // Audio stops in here, after the null check, so a failed address leaves the current page's
    // sound playing.
    run(scene);
    AppManager::updatePageViewCount();
    addNotReadyToShipHeader(scene);
    return true;
}

void navigateToLayer(const std::string& uri) {
    // The layer goes on the running scene, not on a pending one, so a layer meant for a new page
    // has to wait until that page runs.
    Node* const page = Stage::get().runningScene();
    if (!page || !isLayerUri(uri)) {
        return;
    }
    Node* const layer = getLayerFromUri(uri);
    if (!layer) {
        logUnknown("layer", uri);
        return;
    }
    const auto* const entrance = std::ranges::find(kEntrances, Url::getParam(uri, "transition"), &Entrance::name);
    // A name outside the table is no error: the layer is added without an effect and without an
    // explicit z-order.
    if (entrance == kEntrances.end()) {
        page->addChild(layer);
    } else {
        Common::TransitionUtils::AddLayerWithTransitionEffect(page, layer, entrance->effect, Common::kTopZOrder);
    }
}

bool navigateBack() {
    if (isHome()) {
        // Clicks arrive late: a back button's can follow the back key while its page is already on the way out.
        if (!Stage::get().pendingScene()) {
            Stage::get().quit();
        }
        return false;
    }
    // At least two addresses are stacked here, so the index is in range. From [A, B, C] it picks
    // index 1, which is B.
    navigateToUri(navStack()[navStack().size() - 2], true);
    return true;
}

void navigateToHome() {
    startOverAt(AppManager::configuration().getHomePageUri());
}

void navigateToSplashScreen() {
    navigateToUri("gameUrl://scene/?id=splashscreen");
}

void navigateToStoryPage() {
    startOverAt("gameUrl://scene/?id=storypage");
}

void navigateToPage(Pages page) {
    if (const auto index = static_cast<std::size_t>(page); index < kPageIds.size()) {
        navigateToUri(std::string("gameUrl://page?id=") + kPageIds[index]);
    }
}

void navigateToScene(const std::string& sceneId) {
    navigateToUri("gameUrl://scene/?id=" + sceneId);
}

bool isLayerUri(const std::string& uri) {
    return Utilities::contains(uri, "gameUrl://layer");
}

bool isHomeUri(const std::string& uri) {
    return uri == AppManager::configuration().getHomePageUri();
}

bool isHome() {
    return navStack().size() < 2;
}

Engine::Scene* getSceneFromUri(const std::string& uri) {
    return BigFactory::createScene(pageNameOf(uri), uri);
}

Node* getLayerFromUri(const std::string& uri) {
    return BigFactory::createLayer(uri);
}

int useAndGetCurrentBackkeyPriority(const Node* holder) {
    // On a fresh page the first holder gets 120 and the second 119. If 119 is given back while 118
    // is held, the next is still 117, below those in use.
    const int priority = getCurrentBackkeyPriority() - 1;
    state().priorities.held.push_back({holder, priority});
    Engine::log("currentBackkeyListenerPriority %d", priority);
    return priority;
}

void unuseCurrentBackkeyPriority(const Node* holder) {
    auto& held = state().priorities.held;
    // Searches from the back, as one holder may have several entries. A null `holder` matches
    // whichever entry is newest.
    const auto newest = std::find_if(held.rbegin(), held.rend(),
                                     [holder](const HeldPriority& one) { return !holder || one.holder == holder; });
    if (newest != held.rend()) {
        // The `base()` of a reverse iterator points one element past it, hence the extra step to
        // reach the found entry itself.
        held.erase(std::next(newest).base());
    }
}

int getCurrentBackkeyPriority() {
    const BackKeyPriorities& priorities = state().priorities;
    return priorities.held.empty() ? priorities.ceiling : priorities.held.back().value;
}

int getBackkeyDepth() {
    // A difference, not a count of holders: with 120 and 118 held it gives 3.
    return MaxBackkeyListenerPriority - getCurrentBackkeyPriority();
}

void addNotReadyToShipHeader(Node* scene) {
    constexpr float kRadius = 12;
    constexpr float kInset = 5;
    constexpr Engine::Color4 kRed{255, 0, 0, 200};
    constexpr float kFontSize = 20;

    // The answer is used as a number of problems, and anything below 1 means no badge.
    const int problems = AppManager::configuration().isReadyToShip();
    if (!scene || problems < 1) {
        return;
    }
    // Inset 5 plus radius 12 puts the centre 17 units from the visible origin on both axes.
    const Engine::Vec2 centre = Utilities::getVisibleOrigin() + Engine::Vec2{kInset + kRadius, kInset + kRadius};
    Engine::DrawNode* const badge = Engine::DrawNode::create();
    badge->drawDot(centre, kRadius, kRed);
    if (Node* count = Controls::VxLabel::createBoldTextLabel(Utilities::itos(problems), kFontSize)) {
        count->setPosition(centre);
        badge->addChild(count);
    }
    scene->addChild(badge, Common::kTopZOrder - 1);
}

}  // namespace ZanuApp::Services::Navigator
