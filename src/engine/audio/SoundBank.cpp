#include "engine/audio/SoundBank.h"

#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

/// The decoder for the open device's format.
EffectDecoder deviceDecoder() {
    int rate = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, nullptr, &channels);
    return {rate, channels};
}

}  // namespace

SoundBank::SoundBank() : decoder_(deviceDecoder()) {}

const Sound* SoundBank::load(const std::string& name) {
    const std::string path = Files::resolve(name);
    const std::string& key = path.empty() ? name : path;

    std::unique_lock lock(mutex_);
    if (!sounds_.contains(key)) {
        lock.unlock();
        const char* fault = "missing";
        Sound decoded = path.empty() ? Sound() : decoder_.decode(path, fault);
        lock.lock();
        if (const auto [kept, isNew] = sounds_.try_emplace(key, std::move(decoded));
            isNew && kept->second.samples.empty()) {
            log("Sound is %s: %s", fault, name.c_str());
        }
    }
    const Sound& sound = sounds_.at(key);
    return sound.samples.empty() ? nullptr : &sound;
}

void SoundBank::loadInBackground(const std::string& name) {
    if (!worker_.joinable()) {
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    const std::lock_guard lock(mutex_);
    wanted_.push_back(name);
    wake_.notify_one();
}

void SoundBank::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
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
