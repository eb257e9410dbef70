#pragma once

#include "adverts/loader/AdsLoaderBase.h"

namespace ZanuApp::Common {

/// The loader whose ads the Java part shows.
class AdsLoader : public AdsLoaderBase {
public:
    using AdsLoaderBase::AdsLoaderBase;

    /// The creator to register under `kFactoryName`.
    static void* injectCreateDependency(void* record);

protected:
    bool createImpl() override;
    bool showImpl() override;
    bool hideImpl() override;
    bool disposeImpl() override;
};

}  // namespace ZanuApp::Common
