/*
 * Registers a loader as the listener for its ad id and forwards each operation to `JniAdControls`.
 * Listeners are found by ad id, but views by provider and type, so the two maps need not have the
 * same number of entries.
 */
#include "adverts/loader/UIInterop.h"

#include "adverts/views/JniAdControls.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {

UIInterop* UIInterop::getInstance() {
    static Engine::Immortal<UIInterop> bridge;
    return bridge.get();
}

bool UIInterop::createJniAd(const AdsCoreSchema& record, Engine::Object* target, Callback onLoaded, Callback onComplete,
                            Callback onCancel, Callback onError) {
    Engine::log("VxLog::UIInterop::createJniAd");
    // Registered before the view is made, so that a report finds its listener however soon it
    // comes.
    callbacks_[record.vxAdId] = {target, onLoaded, onComplete, onCancel, onError};
    JniAdControls::getInstance()->createAd(record);
    return true;
}

bool UIInterop::disposeJniAd(const AdsCoreSchema& record) {
    Engine::log("VxLog::UIInterop::disposeJniAd");
    JniAdControls::getInstance()->disposeAd(record);
    // A report that arrives after this finds nobody.
    callbacks_.erase(record.vxAdId);
    return true;
}

bool UIInterop::showJniAd(const AdsCoreSchema& record) {
    Engine::log("VxLog::UIInterop::showJniAd");
    JniAdControls::getInstance()->showAds(record);
    return true;
}

bool UIInterop::hideJniAd(const AdsCoreSchema& record) {
    Engine::log("VxLog::UIInterop::hideJniAd");
    JniAdControls::getInstance()->hideAds(record);
    return true;
}

}  // namespace ZanuApp::Common
