#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZanuApp::Common {

enum class GlobalEvent {
    RateUsCompleted = 0,
    AppShared = 2,       ///< the value 0 means shared
    AdStateChanged = 8,  ///< 1 loaded, 0 completed, -1 cancelled or failed; the text is the ad id
};

/// One registered listener.
struct GlobalEventHubEventSchema;

/// Publish and subscribe. A raise calls, in the order of registration, the listeners that its event had when the raise
/// began; they may register, deregister and raise freely.
class GlobalEventHub {
public:
    /// Stays safe to pass back after its listener has gone. An empty handle names no listener.
    using Handle = std::weak_ptr<GlobalEventHubEventSchema>;
    using ValueListener = std::function<void(int value)>;
    using TextListener = std::function<void(int value, const std::string& text)>;

    static GlobalEventHub* getInstance();

    Handle registerEventType1(GlobalEvent event, ValueListener listener);
    Handle registerEventType2(GlobalEvent event, TextListener listener);
    /// The next raise of the event uses the listener up, whatever its value and text.
    Handle registerOneTimeEventType1(GlobalEvent event, ValueListener listener);
    Handle registerOneTimeEventType2(GlobalEvent event, TextListener listener);
    Handle registerEventType1Impl(GlobalEvent event, ValueListener listener, bool oneTime);
    Handle registerEventType2Impl(GlobalEvent event, TextListener listener, bool oneTime);

    /// During a raise of its event the listener stays, and is still called, until that raise ends: guard what it
    /// captures.
    void deregisterEvent(const Handle& handle);

    void executeEvent(GlobalEvent event, int value, const std::string& text = "");

private:
    std::map<GlobalEvent, std::vector<std::shared_ptr<GlobalEventHubEventSchema>>> listeners_;
    std::uint64_t registrations_ = 0;
};

}  // namespace ZanuApp::Common
