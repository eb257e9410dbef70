#pragma once

#include "core/platform/PlatformInteropBase.h"

namespace ZanuApp::Common {

/// The platform's services as the Java part gives them.
class PlatformInterop : public PlatformInteropBase {
public:
    // Which of these is among the assets tells which set of images was shipped.
    static constexpr const char* iphoneSplash = "iphone/app/common/splash_screen.png";
    static constexpr const char* ipadSplash = "ipad/app/common/splash_screen.png";
    static constexpr const char* ipadhdSplash = "ipadhd/app/common/splash_screen.png";

    static PlatformInterop* getInstance();

    const ResourceInfo* getResourceInfo() override;
    bool ShowDialog(const std::string& name) override;
    bool rateAppOnStore() override;
    bool openUrl(const std::string& url) override;
    bool openStoreUrl(const std::string& url) override;
    std::string createGuid() override;
    /// The country code; the base's answer when the Java part can't be asked.
    std::string getMarket() override;
    void logFirebaseEvent(const std::string& name, const EventParameters* parameters) override;

    std::string getCampaignUri();
};

}  // namespace ZanuApp::Common
