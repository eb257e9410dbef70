#pragma once

#include <string>
#include <vector>

#include "core/events/GlobalEventHub.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Common {

/// An ad slot: an empty node that keeps the ad of one ad id alive. The Java part draws the ad, so the node's place and
/// size mean nothing. Two slots of one ad id share the first one's ad, and it goes with whichever goes first.
class VxAd : public Engine::Node {
public:
    static VxAd* create(const std::string& adId) { return Engine::makePooled<VxAd>(adId); }

    explicit VxAd(std::string adId);
    ~VxAd() override;

    // These four always answer true, even for an ad id without providers.
    /// Sets up the first provider. The constructor runs it.
    bool createAd();
    bool show();
    bool hide();
    /// Releases everything behind the slot, once. The destructor runs it.
    bool dispose();

    bool isLoaded() const;
    std::string getAdId() const { return adId_; }

    /// The listener is deregistered when the slot is disposed.
    void addGlobalEventHandle(GlobalEventHub::Handle handle);

private:
    std::string adId_;
    std::vector<GlobalEventHub::Handle> eventHandles_;
    bool disposed_ = false;
};

}  // namespace ZanuApp::Common
