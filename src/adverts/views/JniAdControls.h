#pragma once

#include <map>
#include <string>
#include <utility>

#include "adverts/list/AdsCoreSchema.h"
#include "adverts/views/AdView.h"

namespace ZanuApp::Common {

/// Keeps at most one view of each kind, a kind being a provider and a type. A second ad id of a kind gets no view of
/// its own: it shows, hides and disposes the first one's. For a kind that has no view class, nothing happens.
class JniAdControls {
public:
    static JniAdControls* getInstance();

    void createAd(const AdsCoreSchema& record);
    void showAds(const AdsCoreSchema& record);
    void hideAds(const AdsCoreSchema& record);
    void disposeAd(const AdsCoreSchema& record);

private:
    AdView* viewOf(const AdsCoreSchema& record) const;

    std::map<std::pair<std::string, std::string>, Engine::Ptr<AdView>> views_;  // by provider and type
};

}  // namespace ZanuApp::Common
