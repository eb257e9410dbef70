/*
 * Maps ad ids to rotators and forwards each call to the one that is alive. The map holds weak
 * references, since the node tree owns the rotators, so an entry whose rotator has gone counts as
 * none. Beside the map it keeps the current interstitial slot and the time from which the pause
 * between interstitials is counted.
 */
#include "adverts/AdsManager.h"

#include <algorithm>

#include "adverts/AdRotatorCore.h"
#include "adverts/VxAd.h"
#include "core/util/Numbers.h"
#include "engine/base/Immortal.h"

namespace ZanuApp::Common {

AdsManager* AdsManager::getInstance() {
    static Engine::Immortal<AdsManager> manager;
    return manager.get();
}

// Until an ad is shown, the time since the last display counts from here.
AdsManager::AdsManager() : lastInterstitialDisplay_(Utilities::getTicks()) {
    loadAdsDoc();
}

AdRotatorCore* AdsManager::createAd(const std::string& adId) {
    if (!hasAdConfig(adId) || rotatorOf(adId)) {
        return nullptr;
    }
    AdRotatorCore* rotator = AdRotatorCore::create(getAdConfig(adId));
    // Registered before the loader starts, so that a lookup by ad id during `createAd` already
    // finds the rotator.
    rotators_[adId] = rotator;
    rotator->createAd();
    return rotator;
}

bool AdsManager::showAd(const std::string& adId) {
    if (interstitial_ && hasAdConfig(adId)) {
        lastInterstitialDisplay_ = Utilities::getTicks();
    }
    AdRotatorCore* rotator = listedRotatorOf(adId);
    if (rotator) {
        rotator->show();
    }
    // Tells whether there was a rotator to ask, not whether it could show its ad.
    return rotator != nullptr;
}

bool AdsManager::hideAd(const std::string& adId) {
    AdRotatorCore* rotator = listedRotatorOf(adId);
    if (rotator) {
        rotator->hide();
    }
    return rotator != nullptr;
}

bool AdsManager::isLoaded(const std::string& adId) const {
    const AdRotatorCore* rotator = listedRotatorOf(adId);
    return rotator && rotator->isLoaded();
}

bool AdsManager::disposeAd(const std::string& adId) {
    // Looks past the ad list, so a rotator whose id a refreshed list has dropped can still be
    // disposed of. Erasing the weak entry first leaves the rotator alive and the id free.
    AdRotatorCore* rotator = rotatorOf(adId);
    rotators_.erase(adId);
    if (rotator) {
        rotator->dispose();
    }
    return rotator || hasAdConfig(adId);
}

void AdsManager::setLoadedAdHandle(VxAd* slot) {
    const auto isInterstitial = [](const AdsCoreSchema& record) { return record.adType == AdType::kInterstitial; };
    // One interstitial record among the providers is enough, and a later slot replaces an earlier
    // one.
    if (std::ranges::any_of(getAdConfig(slot->getAdId()), isInterstitial)) {
        interstitial_ = slot;
    }
}

void AdsManager::unsetLoadedAdHandle(const VxAd* slot) {
    // An older slot that goes must not clear the handle of a newer one.
    if (interstitial_ == slot) {
        interstitial_ = nullptr;
    }
}

int AdsManager::getTimeSinceLastInterstitialDisplay() const {
    constexpr int kTicksPerSecond = 1000;
    // Rounds down: 59,999 milliseconds give 59.
    return static_cast<int>((Utilities::getTicks() - lastInterstitialDisplay_) / kTicksPerSecond);
}

AdRotatorCore* AdsManager::rotatorOf(const std::string& adId) const {
    const auto found = rotators_.find(adId);
    return found == rotators_.end() ? nullptr : found->second.get();
}

AdRotatorCore* AdsManager::listedRotatorOf(const std::string& adId) const {
    return hasAdConfig(adId) ? rotatorOf(adId) : nullptr;
}

}  // namespace ZanuApp::Common
