#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "support/engine/Process.h"

/// The app or the bare window, started by the real launcher and watched from outside. The constructor returns once the
/// piano, or the bare window's one frame, is on the monitor.
class LaunchedApp {
public:
    enum class Kind {
        App,
        TappedApp,  ///< with the music switched off, and the sound tap listening
        BareWindow,
    };

    /// Sound that followed silence. Both are in milliseconds, the time on the steady clock.
    struct Onset {
        double time;
        double bufferLength;
    };

    static constexpr int kKeyCount = 8;
    static constexpr int kInstrumentCount = 5;
    static constexpr int kXylophone = 0;

    explicit LaunchedApp(Kind kind);

    double millisecondsToShow() const { return millisecondsToShow_; }
    double peakMegabytes() const;
    /// Of all its threads, so far.
    double processorMilliseconds() const;
    std::vector<Onset> onsets() const;

    /// Answers the time at which the button went down.
    static double tapKey(int index);
    static void chooseInstrument(int index);

private:
    std::optional<Process> process_;
    double millisecondsToShow_ = 0;
};
