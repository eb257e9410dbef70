#pragma once

#include <string>

#include "core/util/Utilities.h"

/// Who is playing. The ids and the name are made on first use and kept in the user's settings.
namespace ZanuApp::Common::Utilities {

std::string getGuestId(bool forceNew);
/// "Guest" and up to five digits. A new guest id doesn't change it.
std::string getGuestName();
std::string getUserId();

/// A fresh guid from the platform; empty when the Java part can't be reached.
std::string guid();
std::string getAppVerison();

}  // namespace ZanuApp::Common::Utilities
