#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/audio/decoding/EffectDecoder.h"

namespace Engine {

/// Decodes each effect once and keeps it while effects together fit their budget: past it, the ones played least
/// recently are let go, and decoded again when they are next wanted. It needs the sound device to be open for as long
/// as it exists.
class SoundBank {
public:
    /// What the decoded effects may take together. The shipped set takes 8.5 MB, so it always stays; a minute of
    /// stereo, the longest effect there may be, takes 10.6 MB.
    static constexpr std::size_t kBudgetBytes = std::size_t{32} << 20U;

    SoundBank();

    /// Null, with a log line the first time, when the file is missing or damaged. The sound lasts as long as its
    /// holder keeps it, even once the bank has let go of it.
    std::shared_ptr<const Sound> load(const std::string& name);
    void loadInBackground(const std::string& name);

private:
    struct Entry {
        std::shared_ptr<const Sound> sound;  ///< null for a file that is missing or damaged, which stays known
        std::list<std::string>::iterator use;
    };

    void work(const std::stop_token& stop);
    /// The sounds that go to bring the rest within the budget, played least recently first.
    std::vector<std::shared_ptr<const Sound>> overBudget();

    const EffectDecoder decoder_;
    std::mutex mutex_;
    /// By absolute path, or by name for a missing file.
    std::unordered_map<std::string, Entry> sounds_;
    /// The keys of the decoded sounds, played least recently first.
    std::list<std::string> uses_;
    std::size_t bytes_ = 0;
    std::deque<std::string> wanted_;
    std::condition_variable_any wake_;
    std::jthread worker_;
};

}  // namespace Engine
