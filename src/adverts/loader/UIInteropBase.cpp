/*
 * Routes a platform report to the listener registered under its ad id. A loaded report leaves the
 * entry in place, while an error, completion or cancellation removes it, so an ad ends at most
 * once for each registration.
 */
#include "adverts/loader/UIInteropBase.h"

#include "engine/base/Log.h"

namespace ZanuApp::Common {

bool UIInteropBase::jniAdLoadedCallback(const std::string& adId) {
    Engine::log("adscheckoinglog UIInteropBase::jniAdLoadedCallback 1 adId %s", adId.c_str());
    const auto found = callbacks_.find(adId);
    if (found == callbacks_.end()) {
        Engine::log("adscheckoinglog UIInteropBase::jniAdLoadedCallback 2");
        return false;
    }
    Engine::log("adscheckoinglog UIInteropBase::jniAdLoadedCallback 3");
    // The entry is kept, because the report that ends the ad still has to find it.
    found->second.report(&AdCallBackSchema::onLoaded, adId);
    return true;
}

bool UIInteropBase::jniAdErrorCallback(const std::string& adId) {
    Engine::log("VxLog::UIInteropBase::jniAdErrorCallback");
    // This lookup only decides on the log line; `reportEnd` searches again.
    if (callbacks_.contains(adId)) {
        Engine::log("VxLog::UIInteropBase::jniAdErrorCallback load ad from next ad provider");
    }
    return reportEnd(&AdCallBackSchema::onError, adId);
}

bool UIInteropBase::jniAdCompleteCallback(const std::string& adId) {
    return reportEnd(&AdCallBackSchema::onComplete, adId);
}

bool UIInteropBase::jniAdCancelledCallback(const std::string& adId) {
    return reportEnd(&AdCallBackSchema::onCancel, adId);
}

bool UIInteropBase::reportEnd(AdCallBackSchema::Outcome outcome, const std::string& adId) {
    // Taken out first: the report may lead to a new ad of the same id, whose entry must stay.
    const auto entry = callbacks_.extract(adId);
    if (entry) {
        entry.mapped().report(outcome, adId);
    }
    // The handle is empty when the id was unknown, for example on a second ending report.
    return !entry.empty();
}

}  // namespace ZanuApp::Common
