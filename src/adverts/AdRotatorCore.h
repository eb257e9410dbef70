#pragma once

#include <cstddef>
#include <string>

#include "adverts/list/AdsCoreSchema.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Common {

class AdsLoaderBase;

/// Tries the providers of one ad id in turn, each at most once, and publishes what becomes of the ad as
/// `GlobalEvent::AdStateChanged`.
class AdRotatorCore : public Engine::Node {
public:
    static AdRotatorCore* create(const AdProviders& providers) { return Engine::makePooled<AdRotatorCore>(providers); }

    explicit AdRotatorCore(AdProviders providers) : providers_(std::move(providers)) {}
    ~AdRotatorCore() override;

    /// Makes the loader of the provider whose turn it is. False when none is left, or the factory makes no loaders.
    bool createAd();

    // These answer false without a loader.
    bool show();
    bool hide();
    /// Gives up the loader, and any wait for the next provider.
    bool dispose();
    bool isLoaded() const;

    // The loader's reports. A listener of the event may destroy the rotator before they return.
    void onLoaded(const std::string& adId);
    void onComplete(const std::string& adId);
    void onCancelled(const std::string& adId);
    void onError(const std::string& adId);

    /// Moves on to the next provider.
    void retry();

private:
    AdProviders providers_;
    std::size_t index_ = 0;
    Engine::Ptr<AdsLoaderBase> loader_;
    bool showRequested_ = false;
};

}  // namespace ZanuApp::Common
