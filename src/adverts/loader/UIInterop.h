/*
 * Declares the concrete bridge, which supplies the operations on ads and inherits the listener map
 * and the handling of reports, so that both halves work on the same entries.
 */
#pragma once

#include "adverts/loader/UIInteropBase.h"

namespace ZanuApp::Common {

/// The bridge to the native views of `JniAdControls`.
class UIInterop : public UIInteropBase {
public:
    static UIInterop* getInstance();

    bool createJniAd(const AdsCoreSchema& record, Engine::Object* target, Callback onLoaded, Callback onComplete,
                     Callback onCancel, Callback onError) override;
    bool disposeJniAd(const AdsCoreSchema& record) override;
    bool showJniAd(const AdsCoreSchema& record) override;
    bool hideJniAd(const AdsCoreSchema& record) override;
};

}  // namespace ZanuApp::Common
