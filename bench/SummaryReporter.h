#pragma once
// The console reporter of our benchmark programs: it keeps each benchmark's time and, once
// every run is done, lets the program print its targets beside the peers of the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(std::function<void(const SummaryReporter&)> summary) : summary_(std::move(summary)) {}

    // Wall-clock and CPU time per iteration in the benchmark's own unit, by its full name
    // ("BM_Name/3"); the median when the benchmark repeats. -1 when it did not run.
    double time(const std::string& name) const { return find(real_, name); }
    double cpuTime(const std::string& name) const { return find(cpu_, name); }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool repeated = run.run_type == Run::RT_Aggregate;
            if (repeated && run.aggregate_name != "median") continue;
            const std::string name = repeated ? run.run_name.str() : run.benchmark_name();
            real_[name] = run.GetAdjustedRealTime();
            cpu_[name] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(*this);
    }

private:
    static double find(const std::map<std::string, double>& times, const std::string& name) {
        const auto it = times.find(name);
        return it == times.end() ? -1.0 : it->second;
    }
    std::function<void(const SummaryReporter&)> summary_;
    std::map<std::string, double> real_, cpu_;
};

// A benchmark program's main, after its own set-up: runs the benchmarks asked for on the command
// line, then prints `summary`.
inline int RunBenchmarks(int argc, char** argv, std::function<void(const SummaryReporter&)> summary) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
