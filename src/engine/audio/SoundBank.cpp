#include "engine/audio/SoundBank.h"

#include <chrono>
#include <memory>
#include <span>

#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

// The decoder holds the device's lock. A rest between files lets the sound thread have its turn.
constexpr std::chrono::milliseconds kRestBetweenFiles{2};

/// Most effects are mono, and take half the memory once they are so again.
Sound compacted(std::span<const std::int16_t> stereo) {
    std::vector<std::int16_t> mono(stereo.size() / 2);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        mono[frame] = stereo[frame * 2];
        if (mono[frame] != stereo[frame * 2 + 1]) {
            return {{stereo.begin(), stereo.end()}, 2};
        }
    }
    return {std::move(mono), 1};
}

Sound decode(const std::string& path) {
    if (!Files::isSmallEnoughToRead(path)) {
        return {};
    }
    // Asked to close the file itself, the library forgets to when the file is damaged.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(file.get(), 0), Mix_FreeChunk);
    if (!chunk) {
        return {};
    }
    return compacted({reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t)});
}

}  // namespace

const Sound* SoundBank::load(const std::string& name) {
    const std::string path = Files::resolve(name);
    const std::string& key = path.empty() ? name : path;

    std::unique_lock lock(mutex_);
    if (!sounds_.contains(key)) {
        lock.unlock();
        Sound decoded = path.empty() ? Sound() : decode(path);
        lock.lock();
        if (const auto [kept, isNew] = sounds_.try_emplace(key, std::move(decoded));
            isNew && kept->second.samples.empty()) {
            log("Sound is %s: %s", path.empty() ? "missing" : "damaged", name.c_str());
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
        std::this_thread::sleep_for(kRestBetweenFiles);
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL frees a thread's last error by itself only for the threads that it made
}

}  // namespace Engine
