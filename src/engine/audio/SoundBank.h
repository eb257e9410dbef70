#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/audio/decoding/EffectDecoder.h"

namespace Engine {

/// Decodes each effect once and keeps it. It needs the sound device to be open for as long as it exists.
class SoundBank {
public:
    SoundBank();

    /// Null, with a log line the first time, when the file is missing or damaged.
    const Sound* load(const std::string& name);
    void loadInBackground(const std::string& name);

private:
    void work(const std::stop_token& stop);

    const EffectDecoder decoder_;
    std::mutex mutex_;
    /// By absolute path, or by name for a missing file. A failure is kept as an empty sound.
    std::unordered_map<std::string, Sound> sounds_;
    std::deque<std::string> wanted_;
    std::condition_variable_any wake_;
    std::jthread worker_;
};

}  // namespace Engine
