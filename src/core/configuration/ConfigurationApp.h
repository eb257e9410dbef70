#pragma once

#include "core/configuration/ConfigurationBase.h"
#include "core/configuration/RegisteredApps.h"

namespace ZanuApp::Common {

/// What makes this app the piano, on whichever platform it is built.
class ConfigurationApp : public ConfigurationBase {
public:
    std::string appName() const override { return RegisteredApps::MeloDrift; }
    bool isDebug() const override { return false; }
    bool purgeAllStatesOnRestart() const override { return true; }
    std::string getSplashColor() const override { return "46b767"; }
    bool hasImageTitleOnHomePage() const override { return true; }
    bool hasInterstitialAdSupport() const override { return true; }
    std::string getStoreProtocol() const override { return ""; }
};

}  // namespace ZanuApp::Common
