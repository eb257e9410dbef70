#pragma once

#include <string>

#include "adverts/list/AdsCoreSchema.h"
#include "adverts/loader/AdCallBackSchema.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Common {

/// One provider while a rotator tries it. Each platform derives its own loader and registers it with the factory.
class AdsLoaderBase : public Engine::Node {
public:
    /// Its creator takes an `AdsCoreSchema*` and gives an `AdsLoaderBase*`, which the caller must hold to keep.
    static constexpr const char* kFactoryName = "create::adsloader";

    AdsLoaderBase() = default;
    explicit AdsLoaderBase(AdsCoreSchema record) : record_(std::move(record)) {}
    explicit AdsLoaderBase(std::string name) { setName(std::move(name)); }

    // These always answer true: a failure comes later, through `onError`.
    bool createAd();
    bool show();
    bool hide();
    bool dispose();
    /// `target` is not kept alive.
    template <class Target>
    bool setAdEventCallbacks(Target* target, AdCallBackSchema::Member<Target> loaded,
                             AdCallBackSchema::Member<Target> complete, AdCallBackSchema::Member<Target> cancel,
                             AdCallBackSchema::Member<Target> error) {
        callbacks_ = {target, loaded, complete, cancel, error};
        return true;
    }

    /// Stays true after the ad has ended.
    virtual bool isLoaded() const { return loaded_; }

    // The platform's reports, passed on under the record's own ad id. The loader may be gone when they return.
    void onLoaded(const std::string& adId);
    void onComplete(const std::string& adId);
    void onCancel(const std::string& adId);
    void onError(const std::string& adId);

protected:
    const AdsCoreSchema& record() const { return record_; }

    virtual bool createImpl() { return true; }
    virtual bool showImpl() { return true; }
    virtual bool hideImpl() { return true; }
    virtual bool disposeImpl() { return true; }

private:
    AdsCoreSchema record_;
    AdCallBackSchema callbacks_;
    bool loaded_ = false;
};

}  // namespace ZanuApp::Common
