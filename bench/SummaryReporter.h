#pragma once
// The console reporter of our benchmark programs: it keeps each benchmark's time and, once
// every run is done, lets the program print its targets beside the peers of the same run.
//
// A benchmark that erred, was skipped or did not run has no figure: its time is NaN, which every
// ratio made from it keeps, Shown prints as the reason and Verdict never calls met. The program
// then names each such benchmark its summary asked for and exits 1.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(std::function<void(const SummaryReporter&)> summary) : summary_(std::move(summary)) {}

    // Wall-clock and CPU time per iteration in the benchmark's own unit, by its full name
    // ("BM_Name/3/repeats:9") or by its function and arguments ("BM_Name/3"); the median when the
    // benchmark repeats. NaN when it has no figure.
    double time(const std::string& name) const { return find(real_, name); }
    double cpuTime(const std::string& name) const { return find(cpu_, name); }
    // Whether the benchmark gave a figure; asking does not count it as one the summary needs.
    bool ran(const std::string& name) const { return real_.count(name) > 0; }

    // The benchmarks the summary asked for that gave no figure, each with why.
    std::vector<std::pair<std::string, std::string>> missing() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string& name : asked_) {
            if (real_.count(name)) continue;
            const auto error = errors_.find(name);
            out.emplace_back(name, error != errors_.end() ? "error: " + error->second : "not run");
        }
        return out;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // By its full name, and by its function and arguments alone ("BM_Name/3", without the
            // repetitions or the minimum time the program gives it).
            const std::string& args = run.run_name.args;
            note(run, run.run_name.str());
            note(run, run.run_name.function_name + (args.empty() ? "" : "/" + args));
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(*this);
    }

private:
    void note(const Run& run, const std::string& name) {
        if (run.error_occurred) {
            // One erring repetition spoils the median: the benchmark has no figure at all.
            errors_[name] = run.error_message;
            real_.erase(name);
            cpu_.erase(name);
            return;
        }
        if (errors_.count(name)) return;
        const bool repeated = run.run_type == Run::RT_Aggregate;
        if (repeated && run.aggregate_name != "median") return;
        real_[name] = run.GetAdjustedRealTime();
        cpu_[name] = run.GetAdjustedCPUTime();
    }
    double find(const std::map<std::string, double>& times, const std::string& name) const {
        asked_.insert(name);
        const auto it = times.find(name);
        return it == times.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
    }
    std::function<void(const SummaryReporter&)> summary_;
    std::map<std::string, double> real_, cpu_;
    std::map<std::string, std::string> errors_;
    mutable std::set<std::string> asked_;
};

// A figure for printing with %s: the number with `decimals` decimals, or "NO FIGURE" when a
// benchmark it comes from gave none.
inline std::string Shown(double value, int decimals = 1) {
    if (!std::isfinite(value)) return "NO FIGURE";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "met" or "MISSED" for `value <= limit`; "NOT MEASURED" when there is no figure.
inline const char* Verdict(double value, double limit) {
    if (!std::isfinite(value)) return "NOT MEASURED";
    return value <= limit ? "met" : "MISSED";
}
inline const char* VerdictAtLeast(double value, double floor) {
    if (!std::isfinite(value)) return "NOT MEASURED";
    return value >= floor ? "met" : "MISSED";
}

// A benchmark program's main, after its own set-up: runs the benchmarks asked for on the command
// line, then prints `summary`. Exits 1 when a benchmark the summary asked for gave no figure.
inline int RunBenchmarks(int argc, char** argv, std::function<void(const SummaryReporter&)> summary) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto missing = reporter.missing();
    if (missing.empty()) return 0;
    std::printf("\nNo figure, so the targets that need them are not measured:\n");
    for (const auto& [name, why] : missing) std::printf("  %s: %s\n", name.c_str(), why.c_str());
    return 1;
}
