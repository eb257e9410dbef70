/*
 * Gives the platform services that need no platform code: image sets by screen height, timed tile
 * locks, posting, random ids, the social network's token, and recording calls that only log. The
 * lock timers keep their state in the user settings, so they work across runs, and both count from
 * one shared first start. A platform class overrides what it can do better.
 */
#include "core/platform/PlatformInteropBase.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "core/AppManager.h"
#include "core/sound/AudioResourceDir.h"
#include "core/storage/DataStore.h"
#include "core/storage/UserDataManager.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"
#include "engine/io/Credentials.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/View.h"

namespace ZanuApp::Common {
namespace {

constexpr const char* kFirstStartKey = "appInitTimeMS";
constexpr const char* kAccessTokenName = "facebookAccessToken";
constexpr std::chrono::hours kRateUsLockPeriod{48};
constexpr std::chrono::hours kShareLockPeriod{96};

// The whole text must be a number that fits 64 bits. Empty text, "12a", "-5" and an overflowing
// number give nothing, which the lock timer treats as no first start.
std::optional<std::uint64_t> parseTicks(std::string_view text) {
    std::uint64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), ticks);
    return error == std::errc() && end == text.end() ? std::optional(ticks) : std::nullopt;
}

// A lock is lifted once its key reads "false", and the timer then leaves it alone. The first run
// without a readable start time only stores one. With a start of 1000 and 48 hours, which are
// 172800000 ms, the lock goes at the first run after tick 172801000, not at it.
void runLockTimer(const char* lockKey, std::chrono::milliseconds period) {
    Storage::DataStore* settings = Services::AppManager::userSettings();
    if (settings->getKey(lockKey) == "false") {
        return;
    }
    const auto now = static_cast<std::uint64_t>(Utilities::getTicks());
    const auto firstStart = parseTicks(settings->getKey(kFirstStartKey));
    if (!firstStart) {
        settings->setKey(kFirstStartKey, Utilities::ui64tos(now));
        return;
    }
    // The clock starts again with the device. The difference then wraps around, which lifts the lock.
    if (now - *firstStart > static_cast<std::uint64_t>(period.count())) {
        settings->setKey(lockKey, "false");
    }
}

void logRecordingCall(const char* operation) {
    Engine::log("PlatformInteropBase::%s AudioRecordEngine Log", operation);
}

}  // namespace

// Only the height counts, and a height equal to a set's own still belongs to that set: 540 gives
// small, 541 and 768 give medium, 769 gives large.
const ResourceInfo* PlatformInteropBase::getResourceInfo() {
    const float height = Engine::View::get().frameSize().height;
    if (height > kMediumResources.size.height) {
        return &kLargeResources;
    }
    return height > kSmallResources.size.height ? &kMediumResources : &kSmallResources;
}

std::string PlatformInteropBase::getAudioResourceDir() {
    return AudioResourceDir::Mid;
}

void PlatformInteropBase::markUserRateusComplete() {
    runLockTimer(UserDataManager::kShowRateUsLocksKey, kRateUsLockPeriod);
}

void PlatformInteropBase::markUserShareComplete() {
    runLockTimer(UserDataManager::kShowSocialLocksKey, kShareLockPeriod);
}

bool PlatformInteropBase::httpPost(const std::string& url, const std::string& body, HttpCallback callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!callback) {
        callback = [](const Engine::HttpClient::Response&) {};
    }
    // Without a zero byte, find gives npos and substr keeps the whole body.
    Engine::HttpClient::post(url, body.substr(0, body.find('\0')), "PostData", std::move(callback));
    return true;
}

std::string PlatformInteropBase::createGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariantDigits = "89ab";
    std::random_device random;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";  // a random UUID, which is version 4
    // An x becomes one of 16 digits and the v one of "89ab", the variant that a UUID must show
    // there. The dashes and the version digit 4 stay. Both 16 and 4 divide the generator's usual
    // 32-bit range evenly, so the remainder favours no digit.
    for (char& place : guid) {
        if (place == 'x' || place == 'v') {
            const std::string_view choices = place == 'x' ? kDigits : kVariantDigits;
            place = choices[random() % choices.size()];
        }
    }
    return guid;
}

bool PlatformInteropBase::onFacebookConnectSuccess(const std::string& accessToken) {
    Engine::Credentials::set(kAccessTokenName, accessToken);
    return true;
}

bool PlatformInteropBase::onFacebookConnectError(const std::string& /*error*/) {
    // A failed connect also overwrites the token of an earlier successful one.
    Engine::Credentials::set(kAccessTokenName, "");
    return true;
}

bool PlatformInteropBase::isMicPresent() {
    logRecordingCall("isMicPresent");
    return false;
}

void PlatformInteropBase::startRecording(const std::string& /*fileName*/) {
    logRecordingCall("startRecording");
}

std::string PlatformInteropBase::stopRecording() {
    logRecordingCall("stopRecording");
    return "";
}

std::vector<std::string> PlatformInteropBase::getRecordingList() {
    logRecordingCall("getRecordingList");
    return {};
}

}  // namespace ZanuApp::Common
