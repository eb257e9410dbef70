#include "shell/startup/AppInit.h"

#include "adverts/loader/AdsLoader.h"
#include "core/AppManager.h"
#include "core/configuration/Configuration.h"
#include "core/platform/DeviceInfo.h"
#include "core/platform/PlatformInterop.h"
#include "core/storage/KVStore.h"
#include "core/storage/UserDataManager.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/host/AppInitHook.h"
#include "shell/BigFactory.h"
#include "shell/startup/TintWellFactory.h"

bool engineAppInit(JNIEnv* /*env*/) {
    Engine::log("main: engineAppInit");
    return ZanuApp::Common::AppInit::getInstance()->getDelegate() != nullptr;
}

namespace ZanuApp::Common {

AppInit* AppInit::getInstance() {
    static Engine::Immortal<AppInit> instance;
    return instance.get();
}

bool AppInit::Initialize() {
    Services::AppManager& services = *Services::AppManager::get();
    services.setDeviceInfoInstance(DeviceInfo::getInstance());
    services.setConfigInstance(Configuration::getInstance());
    // The storage, which the configuration names, opens before anything is written in the data folder, so that a
    // folder that cannot keep it is left as it was.
    if (!Storage::KVStore::getInstance()->isOpen()) {
        return false;
    }
    services.setPlatformInteropInstance(PlatformInterop::getInstance());
    TintWellFactory::registerWithBigFactory();
    BigFactory::registerWithCustomFactory(AdsLoader::kFactoryName, AdsLoader::injectCreateDependency);
    services.setUserDataManagerInstance(UserDataManager::getInstance());
    if (!delegate_) {
        delegate_ = std::make_unique<AppDelegate>();
    }
    return true;
}

}  // namespace ZanuApp::Common
