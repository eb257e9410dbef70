#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// The steady clock, in milliseconds.
double now();

template <class Work>
double millisecondsFor(Work work) {
    const double start = now();
    work();
    return now() - start;
}

/// One row of the table: samples of a figure and of its floor. They are taken in turns, so that both meet the same
/// load, and the row shows their medians when this goes.
class Comparison {
public:
    /// `target` is the most that the figure may be: in floors, or in its own unit when it has no floor.
    Comparison(benchmark::State& state, const std::string& what, const std::string& unit, double target);
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;
    ~Comparison();

    void addFigure(double sample) { figures_.push_back(sample); }
    void addFloor(double sample) { floors_.push_back(sample); }

private:
    benchmark::State& state_;
    std::vector<double> figures_;
    std::vector<double> floors_;
};

/// Prints the comparisons.
class ComparisonTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
};
