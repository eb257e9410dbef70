#pragma once

#include <string>

#include "engine/base/Object.h"

namespace ZanuApp::Common {

/// Who hears what becomes of an ad: an object, which this does not keep alive, and four of its member functions.
class AdCallBackSchema {
public:
    template <class Target>
    using Member = void (Target::*)(const std::string& adId);
    using Callback = Member<Engine::Object>;
    /// Names one of the four, as in `&AdCallBackSchema::onError`.
    using Outcome = Callback AdCallBackSchema::*;

    AdCallBackSchema() = default;

    template <class Target>
    AdCallBackSchema(Target* target, Member<Target> loaded, Member<Target> complete, Member<Target> cancel,
                     Member<Target> error)
        : onLoaded(static_cast<Callback>(loaded)),
          onComplete(static_cast<Callback>(complete)),
          onCancel(static_cast<Callback>(cancel)),
          onError(static_cast<Callback>(error)),
          target_(target) {}

    bool hears(Outcome outcome) const { return target_ && this->*outcome != nullptr; }

    /// The call may destroy this record, its target and whatever held the ad id; hence the copy.
    void report(Outcome outcome, std::string adId) const {  // NOLINT(performance-unnecessary-value-param)
        if (hears(outcome)) {
            (target_.get()->*(this->*outcome))(adId);
        }
    }

    Callback onLoaded = nullptr;
    Callback onComplete = nullptr;
    Callback onCancel = nullptr;
    Callback onError = nullptr;

private:
    Engine::Weak<Engine::Object> target_;
};

}  // namespace ZanuApp::Common
