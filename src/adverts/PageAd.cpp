#include "adverts/PageAd.h"

namespace ZanuApp::Common {

void PageAd::create(Engine::Node& page, const std::string& adId, int localZOrder) {
    if (!slot_) {
        slot_ = VxAd::create(adId);
        page.addChild(slot_, localZOrder);
    }
}

void PageAd::show() const {
    if (slot_) {
        slot_->show();
    }
}

void PageAd::dispose() {
    if (const Engine::Ptr<VxAd> slot = std::move(slot_)) {
        slot->hide();
        slot->removeFromParent();
        slot->dispose();  // the release pool may keep the node until the frame ends
    }
}

}  // namespace ZanuApp::Common
