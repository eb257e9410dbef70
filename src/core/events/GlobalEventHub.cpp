#include "core/events/GlobalEventHub.h"

#include <utility>

#include "core/util/Identity.h"
#include "engine/base/Immortal.h"

namespace ZanuApp::Common {

struct GlobalEventHubEventSchema {
    std::string id;
    GlobalEvent event{};
    GlobalEventHub::TextListener call;
    bool oneTime = false;
    int raisesUnderWay = 0;
    bool removalPending = false;
};

namespace {

/// The listeners of one raise. Their removal is put off until no raise holds them, however this one ends.
class HeldListeners {
public:
    using Records = std::vector<std::shared_ptr<GlobalEventHubEventSchema>>;

    HeldListeners(GlobalEventHub& hub, Records records) : hub_(hub), records_(std::move(records)) {
        for (const auto& record : records_) {
            ++record->raisesUnderWay;
        }
    }
    HeldListeners(const HeldListeners&) = delete;
    HeldListeners& operator=(const HeldListeners&) = delete;
    ~HeldListeners() {
        for (const auto& record : records_) {
            --record->raisesUnderWay;
            if (record->removalPending) {
                hub_.deregisterEvent(record);
            }
        }
    }

    const Records& records() const { return records_; }

private:
    GlobalEventHub& hub_;
    Records records_;
};

}  // namespace

GlobalEventHub* GlobalEventHub::getInstance() {
    static Engine::Immortal<GlobalEventHub> hub;
    return hub.get();
}

GlobalEventHub::Handle GlobalEventHub::registerEventType1(GlobalEvent event, ValueListener listener) {
    return registerEventType1Impl(event, std::move(listener), false);
}

GlobalEventHub::Handle GlobalEventHub::registerEventType2(GlobalEvent event, TextListener listener) {
    return registerEventType2Impl(event, std::move(listener), false);
}

GlobalEventHub::Handle GlobalEventHub::registerOneTimeEventType1(GlobalEvent event, ValueListener listener) {
    return registerEventType1Impl(event, std::move(listener), true);
}

GlobalEventHub::Handle GlobalEventHub::registerOneTimeEventType2(GlobalEvent event, TextListener listener) {
    return registerEventType2Impl(event, std::move(listener), true);
}

GlobalEventHub::Handle GlobalEventHub::registerEventType1Impl(GlobalEvent event, ValueListener listener, bool oneTime) {
    TextListener call;
    if (listener) {
        call = [listener = std::move(listener)](int value, const std::string&) { listener(value); };
    }
    return registerEventType2Impl(event, std::move(call), oneTime);
}

GlobalEventHub::Handle GlobalEventHub::registerEventType2Impl(GlobalEvent event, TextListener listener, bool oneTime) {
    auto record = std::make_shared<GlobalEventHubEventSchema>();
    // The number keeps ids apart when the platform has no guid to give.
    record->id = Utilities::guid() + "#" + std::to_string(registrations_++);
    record->event = event;
    record->call = std::move(listener);
    record->oneTime = oneTime;
    return listeners_[event].emplace_back(std::move(record));
}

void GlobalEventHub::deregisterEvent(const Handle& handle) {
    const auto record = handle.lock();
    if (!record) {
        return;
    }
    record->removalPending = true;
    if (record->raisesUnderWay == 0) {
        std::erase_if(listeners_[record->event], [&](const auto& other) { return other->id == record->id; });
    }
}

void GlobalEventHub::executeEvent(GlobalEvent event, int value, const std::string& text) {
    // Copies, because a listener may change the list and destroy whatever owns the text.
    const HeldListeners held(*this, listeners_[event]);
    const std::string message = text;  // NOLINT(performance-unnecessary-copy-initialization)
    // Used up from the start, so that a raise from inside a listener can't call them a second time.
    std::erase_if(listeners_[event], [](const auto& record) { return record->oneTime; });
    for (const auto& record : held.records()) {
        if (record->call) {
            record->call(value, message);
        }
    }
}

}  // namespace ZanuApp::Common
