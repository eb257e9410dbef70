#pragma once

#include <string>

namespace ZanuApp::Common {

/// What the app may ask about the device that it runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    virtual std::string getDeviceName() const = 0;
    virtual std::string getDeviceId() const = 0;
    /// In pixels, as "1920x1080".
    virtual std::string getScreenSize() const = 0;
    virtual std::string getAppName() const = 0;
    virtual std::string getPackageName() const = 0;
    virtual std::string getDeviceArch() const = 0;
    virtual std::string getMkt() const = 0;
    virtual std::string getOsName() const = 0;
    virtual std::string getUserAgent() const = 0;
    virtual std::string getLang() const = 0;
    /// The number of the device's language among the engine's.
    virtual int getLangCode() const = 0;
};

/// The answers that need no platform. Reach the installed object through `AppManager::getDeviceInfo`.
class DeviceInfoBase : public IDeviceInfo {
public:
    std::string getDeviceName() const override { return "ANDROID.unknown"; }
    std::string getDeviceId() const override { return "not-available"; }
    std::string getScreenSize() const override;
    std::string getAppName() const override;
    std::string getPackageName() const override;
    std::string getDeviceArch() const override { return "Arch.Undefined"; }
    std::string getMkt() const override { return "Mkt.Undefined"; }
    std::string getOsName() const override { return "ANDROID"; }
    std::string getUserAgent() const override { return userAgentOn(getDeviceName()); }
    std::string getLang() const override;
    int getLangCode() const override;

protected:
    std::string userAgentOn(const std::string& device) const;
};

}  // namespace ZanuApp::Common
