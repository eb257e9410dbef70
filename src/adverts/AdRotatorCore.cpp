/*
 * Works through an ad id's providers with one loader at a time and turns the loader's reports into
 * global events. `createAd` sets up the provider at `index_`, and `retry` alone moves that index
 * on. An error is published only when no provider is left; before that it leads to a delayed
 * retry. A wish to show, once made, is remembered across retries.
 */
#include "adverts/AdRotatorCore.h"

#include "adverts/AdState.h"
#include "adverts/loader/AdsLoaderBase.h"
#include "core/events/GlobalEventHub.h"
#include "engine/actions/Actions.h"
#include "shell/BigFactory.h"

namespace ZanuApp::Common {
namespace {

constexpr float kRetryDelaySeconds = 0.1F;

void publish(int state, const std::string& adId) {
    GlobalEventHub::getInstance()->executeEvent(GlobalEvent::AdStateChanged, state, adId);
}

}  // namespace

AdRotatorCore::~AdRotatorCore() {
    dispose();
}

bool AdRotatorCore::createAd() {
    if (index_ >= providers_.size()) {
        return false;
    }
    // The factory gets the address of the record in `providers_`, so that vector must not change
    // while a loader may still use it.
    loader_ = static_cast<AdsLoaderBase*>(BigFactory::createCustomFn(AdsLoaderBase::kFactoryName, &providers_[index_]));
    if (!loader_) {
        return false;
    }
    // The callbacks are in place before `createAd`, so even a report made during that call is
    // heard.
    loader_->setAdEventCallbacks(this, &AdRotatorCore::onLoaded, &AdRotatorCore::onComplete,
                                 &AdRotatorCore::onCancelled, &AdRotatorCore::onError);
    loader_->createAd();
    addChild(loader_);
    return true;
}

bool AdRotatorCore::show() {
    if (!loader_) {
        return false;
    }
    showRequested_ = true;
    return loader_->show();
}

bool AdRotatorCore::hide() {
    return loader_ && loader_->hide();
}

bool AdRotatorCore::dispose() {
    // Cancels a retry that is still waiting, which would otherwise bring up a new loader after the
    // ad was given up.
    stopAllActions();
    // The local pointer keeps the loader alive through the three calls below, whatever else lets
    // go of it.
    const Engine::Ptr<AdsLoaderBase> loader = std::move(loader_);
    if (!loader) {
        return false;
    }
    loader->hide();
    loader->dispose();
    removeChild(loader);
    return true;
}

bool AdRotatorCore::isLoaded() const {
    return loader_ && loader_->isLoaded();
}

void AdRotatorCore::onLoaded(const std::string& adId) {
    publish(AdState::kLoaded, adId);
}

void AdRotatorCore::onComplete(const std::string& adId) {
    publish(AdState::kCompleted, adId);
}

void AdRotatorCore::onCancelled(const std::string& adId) {
    publish(AdState::kCancelledOrFailed, adId);
}

void AdRotatorCore::onError(const std::string& adId) {
    // With three providers, errors at index 0 and 1 each schedule a retry, and one at index 2 is
    // published as failed. The delay also lets the loader return from its report before `retry`
    // disposes of it.
    if (index_ + 1 < providers_.size()) {
        runAction(Engine::Actions::after(kRetryDelaySeconds, [this] { retry(); }));
    } else {
        publish(AdState::kCancelledOrFailed, adId);
    }
}

void AdRotatorCore::retry() {
    dispose();
    // `createAd` checks the new index against the list, so the banner test after it reads a valid
    // record.
    ++index_;
    // Only a plain banner may appear unasked; the other types wait for the next `show`.
    if (createAd() && showRequested_ && providers_[index_].adType == AdType::kBanner) {
        show();
    }
}

}  // namespace ZanuApp::Common
