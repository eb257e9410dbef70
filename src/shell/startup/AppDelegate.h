#pragma once

#include "engine/host/Application.h"

namespace ZanuApp::Common {
struct ResourceInfo;
}

/// The application that the engine drives. The services must be installed before it is constructed.
class AppDelegate : public Engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool onLaunchFinished() override { return InitializeApp(); }
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onOpenAddress(const std::string& address) override;

    // The steps of the launch. Each answers true.

    bool InitializeApp();
    /// Fits the design size to the screen, and chooses the folders and the scale of the resources.
    bool InitViewPortAndResDirs();
    bool NavigateToLandingPage();
    const ZanuApp::Common::ResourceInfo* getResourceInfoForPlatform() const;

    // Steps for which this app has nothing to do

    bool InitKVStoreDefaults() { return true; }
    void registerAppLaunchEvent() {}
    void LocalDBInit() {}
};
