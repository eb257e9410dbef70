#pragma once

#include "core/configuration/ConfigurationApp.h"

namespace ZanuApp::Common {

/// The settings of this build of the app: the configuration that start-up installs.
class Configuration : public ConfigurationApp {
public:
    static Configuration* getInstance();

    std::string appVersion() const override { return "1.0.0.6"; }
    bool isCacheEnabled() const override { return true; }
    bool purgeAllStatesOnRestart() const override { return false; }
    bool hasInterstitialAdSupport() const override { return false; }
    bool hasRateUs() const override { return false; }
    std::string getStoreProtocol() const override { return "market://"; }
};

}  // namespace ZanuApp::Common
