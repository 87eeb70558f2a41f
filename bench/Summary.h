#pragma once
// A benchmark main that prints, after the usual table, each figure beside its baseline
// from the same run, with the ratio and the target it is held to:
//
//   SALVORA_BENCH_MAIN({{"500 image nodes", "BM_Draw500Images/pixman", "BM_Draw500Images/sdl", 0.25, 6.0}});
//
// Times are the real-time medians (or means without repetitions) in milliseconds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsummary {

struct Figure {
    std::string what;
    std::string measured;    // benchmark name
    std::string baseline;    // benchmark name, or "" for an absolute target only
    double maxRatio = 0;     // measured / baseline at most this (0: not held to a ratio)
    double maxMs = 0;        // measured at most this many ms (0: no absolute target)
    double minRatio = 0;     // baseline / measured at least this (speed-ups written as "N x")
};

class Collecting : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so piped output stays plain text.
    Collecting() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            std::string name = run.run_name.str();
            double ms = run.GetAdjustedRealTime() * ToMs(run.time_unit);
            if (aggregate || !medians_.count(name)) times_[name] = ms;
            if (aggregate) medians_[name] = true;
        }
    }
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;

private:
    static double ToMs(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1.0;
            case benchmark::kSecond: return 1e3;
        }
        return 1.0;
    }
};

inline void Print(const Collecting& results, const std::vector<Figure>& figures) {
    std::printf("\n%-46s %12s %12s %9s   %s\n", "figure", "measured ms", "baseline ms", "ratio", "target");
    for (const Figure& f : figures) {
        const auto m = results.times_.find(f.measured);
        if (m == results.times_.end()) continue;
        const auto b = f.baseline.empty() ? results.times_.end() : results.times_.find(f.baseline);
        std::string target;
        bool met = true;
        char buffer[160];
        double ratio = 0;
        if (b != results.times_.end() && b->second > 0) ratio = m->second / b->second;
        if (f.maxRatio > 0) {
            std::snprintf(buffer, sizeof buffer, "ratio <= %.2f ", f.maxRatio);
            target += buffer;
            met = met && ratio > 0 && ratio <= f.maxRatio;
        }
        if (f.minRatio > 0) {
            std::snprintf(buffer, sizeof buffer, "baseline / measured >= %.0f ", f.minRatio);
            target += buffer;
            met = met && ratio > 0 && 1.0 / ratio >= f.minRatio;
        }
        if (f.maxMs > 0) {
            std::snprintf(buffer, sizeof buffer, "< %.1f ms ", f.maxMs);
            target += buffer;
            met = met && m->second < f.maxMs;
        }
        const char* verdict = target.empty() ? "" : met ? "(met)" : "(NOT met)";
        if (b != results.times_.end())
            std::printf("%-46s %12.3f %12.3f %9.4g   %s%s\n", f.what.c_str(), m->second, b->second, ratio, target.c_str(),
                        verdict);
        else
            std::printf("%-46s %12.3f %12s %9s   %s%s\n", f.what.c_str(), m->second, "-", "-", target.c_str(),
                        verdict);
    }
}

inline int Main(int argc, char** argv, const std::vector<Figure>& figures) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Collecting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Print(reporter, figures);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsummary

#define SALVORA_BENCH_MAIN(...) \
    int main(int argc, char** argv) { return benchsummary::Main(argc, argv, __VA_ARGS__); }
