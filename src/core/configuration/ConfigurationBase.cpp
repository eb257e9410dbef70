/*
 * Answers some settings from fixed text and others from a configuration file that is fetched when
 * one of them is first asked for. The typed getters go through getKey to document(), which calls
 * loadAppConfigDoc while nothing is held. What arrives is kept in document_ until a newer one
 * replaces it or initialize drops it.
 */
#include "core/configuration/ConfigurationBase.h"

#include <algorithm>
#include <array>

#include "core/AppManager.h"
#include "core/configuration/AppConfigSchema.h"
#include "core/data/DataController.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/resources/ResourceLoader.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {
namespace {

using Services::AppManager;

constexpr int kFileTtlMinutes = 10;
constexpr int kDefaultScoreboardAdSkipCount = 1;
constexpr int kDefaultInterstitialAdThreshold = 5;

// The fallback stands in for empty text alone. Text that isn't empty goes to leadingInt, whatever
// it holds.
int numberOr(const std::string& text, int fallback) {
    return text.empty() ? fallback : Utilities::leadingInt(text);
}

}  // namespace

bool ConfigurationBase::initialize() {
    document_.reset();
    return true;
}

// Counts the checks that hold, so 0 means ready. With the values that Configuration gives, the
// first four are false, which leaves the sound and the app name to decide.
int ConfigurationBase::isReadyToShip() const {
    const std::string dummySound = ResourceLoader::getInstance()->getAudio("DummyAudioNA");
    const std::array problems{
        isDebug(),
        !isCacheEnabled(),
        purgeAllStatesOnRestart(),
        disablePersistentStorage(),
        Utilities::contains(dummySound, "caption_audionotavailable"),
        AppManager::appName() != AppManager::device().getAppName(),
    };
    return static_cast<int>(std::ranges::count(problems, true));
}

std::string ConfigurationBase::getResourceServer() const {
    return MELODRIFT_RESOURCE_SERVER;
}

void ConfigurationBase::loadAppConfigDoc() {
    // Serves both for the response returned at once and as the callback of the request. An
    // unchanged response, or one whose data is not a configuration, leaves the held document in
    // place. It captures this, so the configuration must outlive every call of it.
    const auto adopt = [this](const std::optional<Services::ResponseSchema>& response) {
        if (!response || !response->changed) {
            return;
        }
        if (auto config = response->data.as<AppConfigSchema>()) {
            document_ = std::move(config);
        }
    };
    const Services::Query query{.localPath = "config/" + appName() + ".xlf",
                                .ttl = kFileTtlMinutes,
                                .parser = generateAppConfigFromXlf,
                                .type = Services::QueryType::Xml,
                                .noCache = true};
    adopt(Services::DataController::getInstance()->RequestV2(query, adopt));
}

// The pointer is borrowed from document_. A later load or initialize can free what it points to,
// so use it at once and don't store it.
const AppConfigSchema* ConfigurationBase::document() {
    if (!document_) {
        loadAppConfigDoc();
    }
    return document_.get();
}

std::string ConfigurationBase::getAppStoreIdentifier() {
    const AppConfigSchema* config = document();
    return config ? config->storeIdentifier : "";
}

std::string ConfigurationBase::getKey(const std::string& key) {
    const AppConfigSchema* config = document();
    // An absent key and an unreadable file both give empty text, so callers can't tell them from a
    // key that is present but empty.
    return config && config->customKeys.contains(key) ? config->customKeys.at(key) : "";
}

std::string ConfigurationBase::getKey(const std::string& key, const std::string& fallback) {
    const std::string value = getKey(key);
    return value.empty() ? fallback : value;
}

bool ConfigurationBase::getBoolKey(const std::string& key, bool fallback) {
    const std::string value = getKey(key);
    // With a fallback of true, "True" or empty text gives true and "false" gives false. With a
    // fallback of false, "true" is the one text that gives true.
    return value == "true" || (fallback && value != "false");
}

std::string ConfigurationBase::getHomePageUri() const {
    return "gameUrl://scene/?id=" + AppManager::appName();
}

std::vector<std::string> ConfigurationBase::getLanguageUriList() const {
    // The placeholders stay in the text for the caller to fill. For MeloDrift the first entry
    // reads "language/{0}/resource_MeloDrift_{1}.xlf".
    return {"language/{0}/resource_" + AppManager::appName() + "_{1}.xlf", "language/{0}/resource_ui_{1}.xlf"};
}

std::vector<std::string> ConfigurationBase::getAudioUriList() const {
    return {"audioxlf/audio_" + AppManager::appName() + "_{0}.xlf", "audioxlf/audio_ui_{0}.xlf"};
}

bool ConfigurationBase::hasGamePageAdSupport() {
    return getBoolKey("gamePageAdSupport", false);
}

bool ConfigurationBase::hasScoreboardAdSupport() {
    return getBoolKey("scoreboardAdSupport", true);
}

int ConfigurationBase::getScoreboardAdSkipCount() {
    return numberOr(getKey("scoreboardAdSkipCount"), kDefaultScoreboardAdSkipCount);
}

int ConfigurationBase::getCBInterstitialAdThresshold() {
    const std::string value = getKey("CBInterstitialAdThresshold");
    Engine::log("getCBInterstitialAdThresshold %s", value.c_str());
    return numberOr(value, kDefaultInterstitialAdThreshold);
}

bool ConfigurationBase::hasIncentivisedRateUs() {
    return getBoolKey("hasIncentivisedRateUs", false);
}

bool ConfigurationBase::getUnlockQuizzesOnFacebookShareConfig() {
    return getBoolKey("unlockQuizzesOnFacebookShare", false);
}

}  // namespace ZanuApp::Common
