#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The native end of one kind of ad. Banners are set up with three texts, and full-screen ads with two.
class AdView : public Engine::Node {
public:
    virtual bool init(const std::string& /*adUnitId*/, const std::string& /*adId*/) { return true; }
    virtual bool init(const std::string& /*adUnitId*/, const std::string& /*adId*/,
                      const std::string& /*isChildDirected*/) {
        return true;
    }

    /// Shows the ad.
    virtual void loadAd() {}
    virtual void disposeAd() {}
    virtual void hideAd() {}
    virtual bool isLoaded() const { return false; }
};
