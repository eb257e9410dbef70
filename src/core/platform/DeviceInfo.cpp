#include "core/platform/DeviceInfo.h"

#include "core/platform/JAVABridge.h"
#include "engine/base/Immortal.h"

namespace ZanuApp::Common {

DeviceInfo* DeviceInfo::getInstance() {
    static Engine::Immortal<DeviceInfo> deviceInfo;
    return deviceInfo.get();
}

std::string DeviceInfo::getDeviceName() const {
    return JAVABridge::getText(JAVABridge::kDeviceInfoClass, "getDeviceName");
}

std::string DeviceInfo::getDeviceArch() const {
    return JAVABridge::getText(JAVABridge::kDeviceInfoClass, "getDeviceArch");
}

std::string DeviceInfo::getMkt() const {
    return JAVABridge::getText(JAVABridge::kDeviceInfoClass, "getMkt");
}

std::string DeviceInfo::getLang() const {
    return JAVABridge::getText(JAVABridge::kDeviceInfoClass, "getLang");
}

}  // namespace ZanuApp::Common
