#pragma once

#include <map>
#include <string>

#include "adverts/list/AdsCoreSchema.h"
#include "adverts/loader/AdCallBackSchema.h"

namespace ZanuApp::Common {

/// The bridge between loaders and the platform's ads. The platform's reports carry only an ad id, so the bridge
/// remembers who listens to each. Main thread only.
class UIInteropBase {
public:
    /// A member function of the target.
    using Callback = AdCallBackSchema::Callback;

    virtual ~UIInteropBase() = default;

    /// `target` replaces whoever listened to the record's ad id.
    virtual bool createJniAd(const AdsCoreSchema& record, Engine::Object* target, Callback onLoaded,
                             Callback onComplete, Callback onCancel, Callback onError) = 0;
    virtual bool disposeJniAd(const AdsCoreSchema& record) = 0;
    virtual bool showJniAd(const AdsCoreSchema& record) = 0;
    virtual bool hideJniAd(const AdsCoreSchema& record) = 0;

    // These answer whether anyone listened. After any but the first, nobody does.
    virtual bool jniAdLoadedCallback(const std::string& adId);
    virtual bool jniAdErrorCallback(const std::string& adId);
    virtual bool jniAdCompleteCallback(const std::string& adId);
    virtual bool jniAdCancelledCallback(const std::string& adId);

protected:
    std::map<std::string, AdCallBackSchema> callbacks_;

private:
    bool reportEnd(AdCallBackSchema::Outcome outcome, const std::string& adId);
};

}  // namespace ZanuApp::Common
