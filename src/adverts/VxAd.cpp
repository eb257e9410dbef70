/*
 * Ties an ad's life to a node: the constructor asks the manager for a rotator and takes it as a
 * child, and disposal undoes both that and the interstitial handle. Everything else is passed to
 * the manager by ad id.
 */
#include "adverts/VxAd.h"

#include "adverts/AdRotatorCore.h"
#include "adverts/AdsManager.h"

namespace ZanuApp::Common {

VxAd::VxAd(std::string adId) : adId_(std::move(adId)) {
    createAd();
}

VxAd::~VxAd() {
    dispose();
}

bool VxAd::createAd() {
    // Lets a slot be set up again after `dispose`, and makes the next disposal release it again.
    disposed_ = false;
    addChild(AdsManager::getInstance()->createAd(adId_));
    AdsManager::getInstance()->setLoadedAdHandle(this);
    return true;
}

bool VxAd::show() {
    AdsManager::getInstance()->showAd(adId_);
    return true;
}

bool VxAd::hide() {
    AdsManager::getInstance()->hideAd(adId_);
    return true;
}

bool VxAd::dispose() {
    // Runs on each call, even on a disposed slot, so listeners added since the last one go too.
    for (const GlobalEventHub::Handle& handle : std::exchange(eventHandles_, {})) {
        GlobalEventHub::getInstance()->deregisterEvent(handle);
    }
    // By a second call the ad id may belong to a newer slot.
    if (!std::exchange(disposed_, true)) {
        // The manager holds a plain pointer to the slot, which would dangle if this were left out.
        AdsManager::getInstance()->unsetLoadedAdHandle(this);
        AdsManager::getInstance()->disposeAd(adId_);
    }
    return true;
}

bool VxAd::isLoaded() const {
    return AdsManager::getInstance()->isLoaded(adId_);
}

void VxAd::addGlobalEventHandle(GlobalEventHub::Handle handle) {
    eventHandles_.push_back(std::move(handle));
}

}  // namespace ZanuApp::Common
