/*
 * Turns a benchmark's samples into one judged row of a printed table. A row's numbers travel as
 * counters of the benchmark state: the target from the start, the two medians once the row's
 * object goes. The reporter then reads them back by the same names.
 */
#include "support/Comparison.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Four samples average places 1 and 2, and five take place 2 twice. No samples give 0, which
    // the reporter takes as having no floor.
    return samples.empty() ? 0 : (samples[(samples.size() - 1) / 2] + samples[samples.size() / 2]) / 2;
}

}  // namespace

double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Comparison::Comparison(benchmark::State& state, const std::string& what, const std::string& unit, double target)
    : state_(state) {
    state.SetLabel(what + " (" + unit + ")");
    state.counters["target"] = target;
}

Comparison::~Comparison() {
    state_.counters["figure"] = median(figures_);
    state_.counters["floor"] = median(floors_);
}

bool ComparisonTable::ReportContext(const Context& context) {
    const std::vector<double>& load = context.cpu_info.load_avg;
    std::printf("Medians at 1366x768, on %d cores with a load of %.1f\n\n", context.cpu_info.num_cpus,
                load.empty() ? 0 : load.front());
    std::printf("%-58s %8s %8s %7s %7s\n", "", "figure", "floor", "ratio", "target");
    return true;
}

void ComparisonTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const double figure = run.counters.at("figure");
        const double floor = run.counters.at("floor");
        const double target = run.counters.at("target");
        // A figure of 30 over a floor of 10 is judged as 3 and meets a target of 4. Without a
        // floor, the figure itself is held against the target.
        const double judged = floor > 0 ? figure / floor : figure;
        std::printf("%-58s %8.2f ", run.report_label.c_str(), figure);
        if (floor > 0) {
            std::printf("%8.2f %6.2fx %6.2fx", floor, judged, target);
        } else {
            std::printf("%8s %7s %7.2f", "-", "-", target);
        }
        std::puts(judged <= target ? "  met" : "  MISSED");
        std::fflush(stdout);
    }
}
