#pragma once
// What the benchmark programs share: a reporter that shows what Google Benchmark shows (its own
// display, so --benchmark_format and --benchmark_color=false hold) and keeps one time per
// benchmark for the program's ratios: the median of the repetitions when the run has them
// (--benchmark_repetitions=N), else the one run; and a scratch folder removed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::BenchmarkReporter {
public:
    RatioReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;  // not the mean, deviation or variation
            } else if (run.repetitions > 1) {
                continue;  // one repetition of several: the median stands for them
            }
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            repetitions_[name] = run.repetitions;
        }
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    bool has(const std::string& name) const { return seconds_.count(name) != 0; }
    // Real time per iteration, in seconds (0 for a benchmark that did not run).
    double seconds(const std::string& name) const
    {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }
    // What a benchmark's figure stands for, for the program's own lines (by default: what most
    // of the benchmarks ran).
    std::string basis(const std::string& name = "") const
    {
        long repetitions = 1;
        auto it = repetitions_.find(name);
        if (it != repetitions_.end()) {
            repetitions = it->second;
        } else {
            for (const auto& kv : repetitions_) repetitions = std::max<long>(repetitions, kv.second);
        }
        return repetitions > 1 ? "medians of " + std::to_string(repetitions) + " repetitions"
                               : "one run each; --benchmark_repetitions=N gives medians";
    }

private:
    benchmark::BenchmarkReporter* display_;  // the library's own, kept by the library
    std::map<std::string, double> seconds_;
    std::map<std::string, long> repetitions_;
};

// A fresh folder under the temp folder, removed with everything in it when the program ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        if (made == nullptr) std::abort();
        path_ = made;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The folder, ending in "/".
    std::string path() const { return path_ + "/"; }

private:
    std::string path_;
};

}  // namespace bench
