#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/storage/AnyObject.h"
#include "engine/base/Object.h"

namespace ZanuApp::Common {
class Promise;
}

namespace ZanuApp::Services {

/// One answer of the `DataController`.
struct ResponseSchema {
    Storage::AnyObject data;               // the reader's object: `data.as<T>()`
    std::string raw;                       // the text that was parsed; empty when the object was at hand
    Engine::Ptr<Common::Promise> promise;  // the refresh under way, if any
    bool stale = false;                    // neither a fresh cache hit nor a download
    bool changed = true;                   // false for a download that equals the first answer
};

/// Hears how a refresh ended: with nothing, when the download failed.
using ResponseCallback = std::function<void(const std::optional<ResponseSchema>&)>;

}  // namespace ZanuApp::Services
