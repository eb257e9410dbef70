#pragma once

#include <string>

#include "adverts/AdIds.h"
#include "adverts/VxAd.h"

namespace ZanuApp::Common {

/// A page's hold on one ad slot. As a member of the page, it takes the ad down when the page goes.
///
///     banner_.create(*this, panel_ad_id);
///     banner_.show();
class PageAd {
public:
    static constexpr int kBehindPage = -1;

    PageAd() = default;
    PageAd(const PageAd&) = delete;
    PageAd& operator=(const PageAd&) = delete;
    ~PageAd() { dispose(); }

    /// Makes the slot as a child of `page`, unless there is one already.
    void create(Engine::Node& page, const std::string& adId, int localZOrder = kBehindPage);

    // These do nothing without a slot.
    void show() const;
    /// Hides the slot, removes it and forgets it. Its ad id is free for a new slot at once.
    void dispose();

    explicit operator bool() const { return slot_.get() != nullptr; }

private:
    Engine::Ptr<VxAd> slot_;
};

}  // namespace ZanuApp::Common
