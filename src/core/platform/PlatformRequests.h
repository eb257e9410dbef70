#pragma once

#include <map>
#include <string>

#include "core/util/Utilities.h"

/// Short ways to rating, sharing and analytics.
namespace ZanuApp::Common::Utilities {

void showRateusDialog();
void shareOnSocialMedia();
void logFirebaseEvent(const std::string& name, const std::map<std::string, std::string>* parameters);

std::string createRateUsUri(const std::string& address);
std::string createSocialShareUri(const std::string& address);
/// Always false: in this app no address asks for a rating or a share on its way.
bool hasRateUsInUri(const std::string& address);
bool hasSocialShareInUri(const std::string& address);

}  // namespace ZanuApp::Common::Utilities
