/*
 * Drives an ad through hooks that a platform loader overrides, and passes the platform's reports
 * to whoever set the callbacks. The hooks' answers are dropped, so callers learn the outcome only
 * from a report.
 */
#include "adverts/loader/AdsLoaderBase.h"

namespace ZanuApp::Common {

bool AdsLoaderBase::createAd() {
    createImpl();
    return true;
}

bool AdsLoaderBase::show() {
    showImpl();
    return true;
}

bool AdsLoaderBase::hide() {
    hideImpl();
    return true;
}

bool AdsLoaderBase::dispose() {
    disposeImpl();
    return true;
}

void AdsLoaderBase::onLoaded(const std::string& /*adId*/) {
    if (callbacks_.hears(&AdCallBackSchema::onLoaded)) {
        // Set before reporting, because the listener may release this loader, and no member may be
        // touched after that.
        loaded_ = true;
        callbacks_.report(&AdCallBackSchema::onLoaded, record_.vxAdId);
    }
}

void AdsLoaderBase::onComplete(const std::string& /*adId*/) {
    callbacks_.report(&AdCallBackSchema::onComplete, record_.vxAdId);
}

void AdsLoaderBase::onCancel(const std::string& /*adId*/) {
    callbacks_.report(&AdCallBackSchema::onCancel, record_.vxAdId);
}

void AdsLoaderBase::onError(const std::string& /*adId*/) {
    callbacks_.report(&AdCallBackSchema::onError, record_.vxAdId);
}

}  // namespace ZanuApp::Common
