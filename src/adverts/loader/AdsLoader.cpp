/*
 * Connects one loader to the platform bridge: each step that the base class starts is handed to
 * `UIInterop` with the loader's record. Reports come back through the four member functions that
 * creation registers.
 */
#include "adverts/loader/AdsLoader.h"

#include "adverts/loader/UIInterop.h"
#include "engine/base/Log.h"

namespace ZanuApp::Common {

void* AdsLoader::injectCreateDependency(void* record) {
    // Held as the base type before it becomes a `void*`, since the receiver reads it back as an
    // `AdsLoaderBase*`. A null `record` gives a default one.
    AdsLoaderBase* loader = record ? Engine::makePooled<AdsLoader>(*static_cast<const AdsCoreSchema*>(record))
                                   : Engine::makePooled<AdsLoader>();
    return loader;
}

bool AdsLoader::createImpl() {
    Engine::log("VxLog::AdsLoader::createImpl");
    using Callback = UIInterop::Callback;
    // The casts hold only because `this`, an `AdsLoader`, is the target passed along.
    return UIInterop::getInstance()->createJniAd(
        record(), this, static_cast<Callback>(&AdsLoader::onLoaded), static_cast<Callback>(&AdsLoader::onComplete),
        static_cast<Callback>(&AdsLoader::onCancel), static_cast<Callback>(&AdsLoader::onError));
}

bool AdsLoader::showImpl() {
    Engine::log("VxLog::AdsLoader::showImpl");
    return UIInterop::getInstance()->showJniAd(record());
}

bool AdsLoader::hideImpl() {
    Engine::log("VxLog::AdsLoader::hideImpl");
    return UIInterop::getInstance()->hideJniAd(record());
}

bool AdsLoader::disposeImpl() {
    Engine::log("VxLog::AdsLoader::disposeImpl");
    return UIInterop::getInstance()->disposeJniAd(record());
}

}  // namespace ZanuApp::Common
