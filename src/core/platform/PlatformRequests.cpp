/*
 * Forwards rating, sharing and analytics to the interop object that AppManager holds, so a
 * platform's overrides take effect here without these functions knowing the platform.
 */
#include "core/platform/PlatformRequests.h"

#include "core/AppManager.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/util/Url.h"

namespace ZanuApp::Common::Utilities {

using Services::AppManager;

// The result is dropped because it doesn't tell whether a dialog opened.
void showRateusDialog() {
    AppManager::platform().ShowDialog(kRateUsDialog);
}

void shareOnSocialMedia() {
    AppManager::platform().ShowDialog(kSocialMediaDialog);
}

void logFirebaseEvent(const std::string& name, const std::map<std::string, std::string>* parameters) {
    AppManager::platform().logFirebaseEvent(name, parameters);
}

// Only builds the address with its flag set; nothing is opened or asked of the platform.
std::string createRateUsUri(const std::string& address) {
    return Url::updateParam(address, "showrateus", "true");
}

std::string createSocialShareUri(const std::string& address) {
    return Url::updateParam(address, "showsocialshare", "true");
}

bool hasRateUsInUri(const std::string& /*address*/) {
    return false;
}

bool hasSocialShareInUri(const std::string& /*address*/) {
    return false;
}

}  // namespace ZanuApp::Common::Utilities
