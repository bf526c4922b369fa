// The console's report of a benchmark run, which keeps each benchmark's real
// time (the median when repeated) to print the ratio of a measured case to
// its yardstick and the median against a goal.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kavelo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Coloured on a terminal only, as the library's own reporter.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median))
                seconds_[name_of(run)] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The real time of a benchmark in seconds, once it has run.
    [[nodiscard]] std::optional<double> seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        if (found == seconds_.end()) return std::nullopt;
        return found->second;
    }

    // "`label`: 3.2x", the measured case's time over the yardstick's.
    void print_ratio(const std::string& measured, const std::string& yardstick,
                     const char* label) const {
        const auto m = seconds(measured);
        const auto y = seconds(yardstick);
        if (!m || !y || *y <= 0) return;
        std::printf("%s: %.1fx\n", label, *m / *y);
    }

    // "`label`: 1.234 ms (goal: under 16 ms, 7.7% of it)".
    void print_against_goal(const std::string& measured, double goal_ms, const char* label) const {
        const auto m = seconds(measured);
        if (!m) return;
        const double ms = *m * 1e3;
        std::printf("%s: %.3f ms (goal: under %.0f ms, %.1f%% of it)\n", label, ms, goal_ms,
                    100 * ms / goal_ms);
    }

  private:
    // The benchmark's name with its arguments ("BM_X/file:1"), without the
    // repetitions and the time's kind.
    static std::string name_of(const Run& run) {
        const std::string& args = run.run_name.args;
        return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
    }

    std::map<std::string, double> seconds_;
};

}  // namespace kavelo::bench
