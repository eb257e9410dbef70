// Preloaded into the app, this listens between the mixer and the sound device. Whenever sound follows silence it prints
// "onset <time> <length of a buffer>", in seconds of the steady clock. A buffer counts as starting when it is mixed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>

#include <SDL.h>
#include <dlfcn.h>

namespace {

constexpr int kAudibleLevel = 328;  // 40 dB below full scale
constexpr int kBuffersOfSilence = 4;

SDL_AudioSpec mixer;
int quietBuffers = kBuffersOfSilence;

void listen(void* userData, Uint8* stream, int bytes) {
    mixer.callback(userData, stream, bytes);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    const std::span samples(reinterpret_cast<const Sint16*>(stream), bytes / sizeof(Sint16));
    const auto audible = std::ranges::find_if(samples, [](int sample) { return std::abs(sample) >= kAudibleLevel; });
    if (audible == samples.end()) {
        ++quietBuffers;
        return;
    }
    if (quietBuffers >= kBuffersOfSilence) {
        const double sampleSeconds = 1.0 / mixer.freq / mixer.channels;
        std::fprintf(stderr, "onset %.6f %.6f\n", now.count() + (audible - samples.begin()) * sampleSeconds,
                     samples.size() * sampleSeconds);
    }
    quietBuffers = 0;
}

}  // namespace

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int isCapture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowedChanges) {
    // Naming a function of SDL keeps it among this module's own libraries, where the search for the real one looks.
    SDL_ClearError();
    mixer = *desired;
    SDL_AudioSpec tapped = *desired;
    tapped.callback = listen;
    const auto open = reinterpret_cast<decltype(&SDL_OpenAudioDevice)>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
    return open(device, isCapture, &tapped, obtained, allowedChanges);
}
