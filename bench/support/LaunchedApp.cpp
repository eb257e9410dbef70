/*
 * Starts a program as a child process and measures it through what it shows, prints and uses. The
 * constructor times the launch by watching one pixel of the shared monitor until it takes the
 * colour expected of that kind. Taps go to the monitor and not to a process, so they reach
 * whichever window is there. Memory and processor time come from the system by process id, and
 * onsets from the child's output.
 */
#include "support/LaunchedApp.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/sound/AudioManager.h"
#include "support/Comparison.h"
#include "support/Monitor.h"
#include "support/SteppedApp.h"
#include "support/engine/Folders.h"

namespace {

using Engine::Color3;
using Engine::Vec2;
using Kind = LaunchedApp::Kind;

constexpr Vec2 kFirstKey{200, 420};
constexpr Vec2 kKeyStep{138, 0};
constexpr Color3 kFirstKeyColor{0xff, 0x5a, 0x5f};
constexpr Color3 kBareWindowColor{0xff, 0, 0};
constexpr Vec2 kFirstInstrument{370, 230};
constexpr Vec2 kInstrumentStep{156, 0};

/// Each lasts from one launch to the next, as a child's does.
std::filesystem::path dataFolderFor(Kind kind) {
    if (kind == Kind::TappedApp) {
        const SteppedApp& app = SteppedApp::get();
        ZanuApp::Common::AudioManager::getInstance()->toggleMusic(false);
        return app.dataFolder();
    }
    // Made on the first call and kept until this program ends, so the app and the bare window
    // share it.
    static const TemporaryFolder folder;
    return folder.path();
}

double tap(Vec2 place) {
    const Monitor& monitor = Monitor::get();
    monitor.movePointer(place);
    // Read after the pointer has arrived and before the press is sent, so a delay counted from
    // here leaves out the move but includes sending the press.
    const double pressed = now();
    monitor.setButton(true);
    monitor.setButton(false);
    return pressed;
}

}  // namespace

LaunchedApp::LaunchedApp(Kind kind) {
    const Monitor& monitor = Monitor::get();
    const bool bare = kind == Kind::BareWindow;
    const std::vector<std::string> command{buildFolder() / (bare ? "bench/floor/melodrift" : "melodrift"), "--data-dir",
                                           dataFolderFor(kind)};
    Process::Environment environment{{"DISPLAY", monitor.name()}};
    if (kind == Kind::TappedApp) {
        environment["LD_PRELOAD"] = buildFolder() / "bench/libsound_tap.so";
    }

    const auto shows = [&] { return monitor.colorAt(kFirstKey) == (bare ? kBareWindowColor : kFirstKeyColor); };
    // A window left from an earlier launch may have the same colour at this place, and would end
    // the timing at once. The clock therefore starts only after that colour has gone.
    if (!eventually([&] { return !shows(); })) {
        throw std::runtime_error("the last window has not gone");
    }
    const double start = now();
    process_.emplace(command, environment);
    if (!eventually(shows)) {
        throw std::runtime_error("the window never showed what was expected: " + process_->output());
    }
    millisecondsToShow_ = now() - start;
}

double LaunchedApp::peakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(process_->id()) + "/status");
    // Skips word by word to the peak resident size, which the system gives in kilobytes: 204800
    // becomes 200. If the label is never found, the read below fails and throws.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    if (!(status >> kilobytes)) {
        throw std::runtime_error("the app has ended: " + process_->output());
    }
    return kilobytes / 1024;
}

double LaunchedApp::processorMilliseconds() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process_->id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the app has ended: " + process_->output());
    }
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

std::vector<LaunchedApp::Onset> LaunchedApp::onsets() const {
    std::vector<Onset> onsets;
    std::istringstream output(process_->output());
    for (std::string word; output >> word;) {
        // The words "onset 12.5 0.01" become 12500 and 10 milliseconds. The whole output is read
        // again on each call, so earlier onsets keep their places in the list.
        if (Onset seconds{}; word == "onset" && output >> seconds.time >> seconds.bufferLength) {
            onsets.push_back({seconds.time * 1e3, seconds.bufferLength * 1e3});
        }
    }
    return onsets;
}

double LaunchedApp::tapKey(int index) {
    // Key 0 is tapped at x 200 and key 2 at 476. The index is not checked.
    return tap(kFirstKey + kKeyStep * static_cast<float>(index));
}

void LaunchedApp::chooseInstrument(int index) {
    tap(kFirstInstrument + kInstrumentStep * static_cast<float>(index));
}
