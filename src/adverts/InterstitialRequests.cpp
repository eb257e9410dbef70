// The two asynchronous operations of `AdsManager`.

#include "adverts/AdState.h"
#include "adverts/AdsManager.h"
#include "adverts/VxAd.h"
#include "core/events/Promise.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Stage.h"

namespace ZanuApp::Common {
namespace {

/// A caller waiting for an ad to end. Its listener owns it, so it goes with the answer or with the slot.
struct Request {
    std::string adId;
    AdsManager::InterstitialCallback callback;
    Engine::Ptr<Promise> promise = Promise::create();
    Engine::Weak<VxAd> slot;
    GlobalEventHub::Handle listener;
    bool shown = false;
    bool ended = false;  // a raise that is under way still calls a deregistered listener

    bool wantsAnswer() const { return callback && !promise->isCancelled(); }

    void end(int state) {
        ended = true;
        GlobalEventHub::getInstance()->deregisterEvent(listener);
        if (wantsAnswer()) {
            callback(state == AdState::kCompleted);
        }
    }
};

using Step = void (*)(Request& request, int state, const std::string& eventAdId);

/// Runs `step` for every ad event until the request ends.
Promise* follow(VxAd& slot, Request waiting, Step step) {
    const auto request = std::make_shared<Request>(std::move(waiting));
    request->slot = &slot;
    request->listener = GlobalEventHub::getInstance()->registerEventType2(
        GlobalEvent::AdStateChanged, [request, step](int state, const std::string& eventAdId) {
            if (!request->ended) {
                step(*request, state, eventAdId);
            }
        });
    slot.addGlobalEventHandle(request->listener);
    return request->promise;
}

void followOwnSlot(Request& request, int state, const std::string& eventAdId) {
    if (!request.shown) {
        Engine::log("adid: %s, eventId: %s", request.adId.c_str(), eventAdId.c_str());
    }
    if (eventAdId != request.adId) {
        return;
    }
    VxAd* slot = request.slot.get();
    if (state != AdState::kLoaded) {
        if (slot) {
            slot->dispose();  // now, so that the callback can ask for the same ad id again
            slot->removeFromParent();
        }
        request.end(state);
    } else if (slot && !std::exchange(request.shown, true)) {
        slot->show();
    }
}

void followHandle(Request& request, int state, const std::string& eventAdId) {
    Engine::log("status code: %d, adId: %s, eventId: %s", state, request.adId.c_str(), eventAdId.c_str());
    if (eventAdId != request.adId || state == AdState::kLoaded) {
        return;
    }
    if (request.wantsAnswer()) {
        AdsManager::getInstance()->unsetLoadedAdHandle(request.slot.get());
    }
    request.end(state);
}

}  // namespace

Promise* AdsManager::loadAndShowInterstitialAdAsync(const std::string& adId, InterstitialCallback callback) {
    Engine::log("Ad ID: %s", adId.c_str());
    Request request{.adId = adId, .callback = std::move(callback)};
    if (!getInstance()->hasAdConfig(adId)) {
        // No provider will ever report.
        Engine::MainThread::post([request]() mutable { request.end(AdState::kCancelledOrFailed); });
        return request.promise;
    }
    VxAd* slot = VxAd::create(adId);
    if (Engine::Scene* scene = Engine::Stage::get().runningScene()) {
        scene->addChild(slot);
    }
    return follow(*slot, std::move(request), followOwnSlot);
}

Promise* AdsManager::showInterstitialAdAsync(const std::string& adId, InterstitialCallback callback) {
    const Engine::Ptr<VxAd> slot = getInstance()->getLoadedInterstitialAdHandle();  // held: the callback may remove it
    if (!slot) {
        return loadAndShowInterstitialAdAsync(adId, std::move(callback));
    }
    if (callback && !slot->isLoaded()) {
        callback(false);
    }
    Promise* promise = follow(*slot, {.adId = adId, .callback = std::move(callback)}, followHandle);
    slot->show();
    return promise;
}

}  // namespace ZanuApp::Common
