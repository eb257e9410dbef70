/*
 * Finds a decoded effect by its resolved path, or decodes it with the mutex released, so that one
 * thread's decoding never holds up another's lookup. uses_ orders the decoded sounds and bytes_
 * sums them; both change along with sounds_ under the mutex, and overBudget relies on their
 * agreement.
 */
#include "engine/audio/SoundBank.h"

#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

/// The decoder for the open device's format.
EffectDecoder deviceDecoder() {
    // Both stay 0 when no device is open, and the decoder then refuses every file.
    int rate = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, nullptr, &channels);
    return {rate, channels};
}

}  // namespace

SoundBank::SoundBank() : decoder_(deviceDecoder()) {}

std::shared_ptr<const Sound> SoundBank::load(const std::string& name) {
    const std::string path = Files::resolve(name);
    const std::string& key = path.empty() ? name : path;

    std::unique_lock lock(mutex_);
    if (const auto known = sounds_.find(key); known != sounds_.end()) {
        // A file that failed has no place in uses_, so there is nothing to move.
        if (known->second.sound) {
            uses_.splice(uses_.end(), uses_, known->second.use);
        }
        return known->second.sound;
    }
    lock.unlock();
    const char* fault = "missing";
    Sound decoded = path.empty() ? Sound() : decoder_.decode(path, fault);
    auto sound = decoded.samples.empty() ? nullptr : std::make_shared<const Sound>(std::move(decoded));
    lock.lock();
    const auto [kept, isNew] = sounds_.try_emplace(key, Entry{sound, uses_.end()});
    // The first result in stays and this one is dropped, so bytes_ counts the sound once.
    if (!isNew) {
        return kept->second.sound;  // decoded meanwhile on the other thread
    }
    if (!sound) {
        log("Sound is %s: %s", fault, name.c_str());
        return nullptr;
    }
    kept->second.use = uses_.insert(uses_.end(), key);
    bytes_ += sound->bytes();
    const std::vector<std::shared_ptr<const Sound>> gone = overBudget();
    lock.unlock();
    return sound;  // what went is freed here, outside the lock
}

std::vector<std::shared_ptr<const Sound>> SoundBank::overBudget() {
    std::vector<std::shared_ptr<const Sound>> gone;
    while (bytes_ > kBudgetBytes && uses_.size() > 1) {  // the last one played always stays
        const auto entry = sounds_.find(uses_.front());
        bytes_ -= entry->second.sound->bytes();
        gone.push_back(std::move(entry->second.sound));
        sounds_.erase(entry);
        uses_.pop_front();
    }
    return gone;
}

void SoundBank::loadInBackground(const std::string& name) {
    // The worker starts with the first request. This test is made outside the lock, so requests
    // must come from one thread.
    if (!worker_.joinable()) {
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    const std::lock_guard lock(mutex_);
    wanted_.push_back(name);
    wake_.notify_one();
}

void SoundBank::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while names are left, so the second test is
    // what abandons them.
    while (wake_.wait(lock, stop, [this] { return !wanted_.empty(); }) && !stop.stop_requested()) {
        const std::string name = std::move(wanted_.front());
        wanted_.pop_front();
        lock.unlock();
        load(name);
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL frees a thread's last error by itself only for the threads that it made
}

}  // namespace Engine
