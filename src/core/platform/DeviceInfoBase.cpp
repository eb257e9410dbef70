#include "core/platform/DeviceInfoBase.h"

#include "core/AppManager.h"
#include "core/resources/ResourceLoader.h"
#include "core/util/Identity.h"
#include "core/util/Text.h"
#include "engine/host/Language.h"
#include "engine/scene/View.h"

namespace ZanuApp::Common {

std::string DeviceInfoBase::getScreenSize() const {
    const Engine::Size frame = Engine::View::get().frameSize();
    return Utilities::itos(static_cast<int>(frame.width)) + "x" + Utilities::itos(static_cast<int>(frame.height));
}

std::string DeviceInfoBase::getAppName() const {
    return Services::AppManager::appName();
}

std::string DeviceInfoBase::getPackageName() const {
    return getAppName() + "-" + Utilities::getAppVerison();
}

std::string DeviceInfoBase::getLang() const {
    return ResourceLoader::getLangNameFromType(getLangCode());
}

int DeviceInfoBase::getLangCode() const {
    return static_cast<int>(Engine::currentLanguage());
}

std::string DeviceInfoBase::userAgentOn(const std::string& device) const {
    return getAppName() + "," + device + "," + getLang() + "," + getMkt();
}

}  // namespace ZanuApp::Common
