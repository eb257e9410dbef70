/*
 * Supplies the player's ids and guest name, each made once and then read back from the user
 * settings. The name is derived from the guest id, so asking for the name first creates and stores
 * the id as well.
 */
#include "core/util/Identity.h"

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/storage/DataStore.h"
#include "core/util/CityHash.h"
#include "core/util/Text.h"

namespace ZanuApp::Common::Utilities {
namespace {

using Services::AppManager;

std::string storedOrMade(const char* suffix, std::string (*make)(), bool forceNew = false) {
    const std::string key = AppManager::device().getAppName() + suffix;
    std::string value = AppManager::userSettings()->getKey(key);
    // An empty value counts as not stored, so after a guid that came back empty the next call
    // tries again.
    if (value.empty() || forceNew) {
        value = make();
        AppManager::userSettings()->setKey(key, value);
    }
    return value;
}

std::string makeGuestName() {
    constexpr std::uint64_t kGuestNumbers = 100'000;
    // The remainder is below 100000 and isn't padded, so 42 gives "Guest42". Different ids can end
    // up with the same name.
    return format("Guest{0}", ui64tos(cityHash64(getGuestId(false)) % kGuestNumbers));
}

}  // namespace

std::string getGuestId(bool forceNew) {
    return storedOrMade(".guestId", guid, forceNew);
}

std::string getGuestName() {
    return storedOrMade(".guestName", makeGuestName);
}

std::string getUserId() {
    return storedOrMade(".userGuid", guid);
}

std::string guid() {
    return AppManager::platform().createGuid();
}

std::string getAppVerison() {
    return AppManager::configuration().appVersion();
}

}  // namespace ZanuApp::Common::Utilities
