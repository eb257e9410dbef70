// What is measured on the real program, from outside.

#include <stdexcept>
#include <thread>

#include "support/Comparison.h"
#include "support/LaunchedApp.h"

namespace {

using namespace std::chrono_literals;
using Kind = LaunchedApp::Kind;
using std::this_thread::sleep_for;

/// From starting the launcher to the piano on the monitor. `firstNote` shows that it sounds at that moment.
void launch(benchmark::State& state) {
    Comparison row(state, "launch to a playable piano", "ms", 2);
    for (auto _ : state) {
        row.addFloor(LaunchedApp(Kind::BareWindow).millisecondsToShow());
        row.addFigure(LaunchedApp(Kind::App).millisecondsToShow());
    }
}
BENCHMARK(launch)->Iterations(11);

/// After every key of every instrument has been played.
void memory(benchmark::State& state) {
    Comparison row(state, "peak memory on the piano page", "MB", 1.35);
    for (auto _ : state) {
        row.addFloor(LaunchedApp(Kind::BareWindow).peakMegabytes());
        const LaunchedApp app(Kind::App);
        for (int instrument = 0; instrument < LaunchedApp::kInstrumentCount; ++instrument) {
            LaunchedApp::chooseInstrument(instrument);
            for (int key = 0; key < LaunchedApp::kKeyCount; ++key) {
                sleep_for(60ms);
                LaunchedApp::tapKey(key);
            }
        }
        sleep_for(200ms);
        row.addFigure(app.peakMegabytes());
    }
}
BENCHMARK(memory)->Iterations(3);

void timeNote(const LaunchedApp& app, int key, Comparison& row) {
    const std::size_t earlier = app.onsets().size();
    const double pressed = LaunchedApp::tapKey(key % LaunchedApp::kKeyCount);
    if (!eventually([&] { return app.onsets().size() > earlier; }, 5)) {
        throw std::runtime_error("a key made no sound");
    }
    const LaunchedApp::Onset onset = app.onsets().at(earlier);
    row.addFigure(onset.time - pressed);
    row.addFloor(onset.bufferLength);
}

/// The worst case: a key that has never sounded, pressed the moment that the piano shows.
void firstNote(benchmark::State& state) {
    Comparison row(state, "touch to sound, the first press after launch", "ms", 2);
    int key = 0;
    for (auto _ : state) {
        timeNote(LaunchedApp(Kind::TappedApp), key++, row);
    }
}
BENCHMARK(firstNote)->Iterations(2 * LaunchedApp::kKeyCount);

/// The xylophone falls silent while its notes still fly, so these presses meet frames that are being drawn.
void laterNotes(benchmark::State& state) {
    Comparison row(state, "touch to sound while playing, first presses included", "ms", 2);
    const LaunchedApp app(Kind::TappedApp);
    LaunchedApp::chooseInstrument(LaunchedApp::kXylophone);
    int key = 0;
    for (auto _ : state) {
        sleep_for(700ms + key * 700us);  // never in step with the buffers or the frames
        timeNote(app, key++, row);
    }
}
BENCHMARK(laterNotes)->Iterations(3 * LaunchedApp::kKeyCount);

void idle(benchmark::State& state) {
    Comparison row(state, "untouched piano page with music", "% of a core", 5);
    const LaunchedApp app(Kind::App);
    for (auto _ : state) {
        const double before = app.processorMilliseconds();
        const double passed = millisecondsFor([] { sleep_for(1s); });
        row.addFigure(100 * (app.processorMilliseconds() - before) / passed);
    }
}
BENCHMARK(idle)->Iterations(5);

}  // namespace
