#pragma once

#include "core/platform/DeviceInfoBase.h"

namespace ZanuApp::Common {

/// The device's facts as the Java part tells them.
class DeviceInfo : public DeviceInfoBase {
public:
    static DeviceInfo* getInstance();

    std::string getDeviceName() const override;
    std::string getPackageName() const override { return "BrambleTon-2.0.0"; }
    std::string getDeviceArch() const override;
    std::string getMkt() const override;
    std::string getOsName() const override { return "Android"; }
    std::string getUserAgent() const override { return userAgentOn(getDeviceName() + getScreenSize()); }
    std::string getLang() const override;
};

}  // namespace ZanuApp::Common
