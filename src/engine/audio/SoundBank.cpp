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
// Effects are decoded whole, so they are held to far less than music: the longest that ships lasts five seconds, and
// its file has 48 kB. The size bounds what decoding takes, at most some 50 MB at the lowest rate, and the length what
// is kept.
constexpr std::uintmax_t kLargestEffectFile = std::uintmax_t{256} << 10U;
constexpr double kLongestEffectSeconds = 60;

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

/// How long the device's output of that many bytes lasts.
double secondsOf(std::size_t bytes) {
    int frequency = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, nullptr, &channels);
    return frequency > 0 && channels > 0 ? static_cast<double>(bytes) / sizeof(std::int16_t) / channels / frequency : 0;
}

/// The sound, or nothing with what is wrong with it.
Sound decode(const std::string& path, const char*& fault) {
    fault = "damaged";
    if (!Files::isSmallEnoughToRead(path, kLargestEffectFile)) {
        fault = "too large";
        return {};
    }
    // Asked to close the file itself, the library forgets to when the file is damaged.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(file.get(), 0), Mix_FreeChunk);
    if (!chunk) {
        return {};
    }
    if (secondsOf(chunk->alen) > kLongestEffectSeconds) {
        fault = "too long";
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
        const char* fault = "missing";
        Sound decoded = path.empty() ? Sound() : decode(path, fault);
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
        std::this_thread::sleep_for(kRestBetweenFiles);
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL frees a thread's last error by itself only for the threads that it made
}

}  // namespace Engine
