/*
 * Gathers wall and process CPU times per benchmark repetition, then prints how paired benchmarks
 * compare. RunAndPrintRatios drives it: it fills in default options and runs the registered
 * benchmarks through a RatioReporter, whose ReportRuns files samples by benchmark name.
 * PrintRatioTable then looks up both names of each row in that reporter, so it has to come after
 * the run.
 */
#include "RatioTable.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string_view>

namespace bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

// The name has to equal the statistic MeasureSideBySide registers, or repeated benchmarks print no
// line.
bool IsBest(const Run& run) { return run.run_type == Run::RT_Aggregate && run.aggregate_name == "min"; }

// The multiplier is units per second, so 2 ms becomes 2 / 1000 * 1e9 = 2,000,000 ns.
double Nanos(double time, benchmark::TimeUnit unit) { return time / benchmark::GetTimeUnitMultiplier(unit) * 1e9; }

// values must not be empty, since the result of min_element is dereferenced unchecked.
double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

bool HasOption(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(option)) return true;
  }
  return false;
}

}  // namespace

// Shows one line per benchmark: the best repetition when there are several, else the single run.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.repetitions > 1 ? IsBest(run) : run.run_type == Run::RT_Iteration) shown.push_back(run);
    // Aggregates are left out because they are derived from the repetitions, which are stored one
    // by one.
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    // function_name lacks the suffixes that the full name gains for real time and process time, so
    // it matches the names in Comparison.
    samples_[run.run_name.function_name].push_back(
        {Nanos(run.GetAdjustedRealTime(), run.time_unit), Nanos(run.GetAdjustedCPUTime(), run.time_unit)});
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

// The two minima are taken separately, so wall and CPU time may come from different repetitions.
std::optional<Timing> RatioReporter::BestTiming(const std::string& name) const {
  const auto found = samples_.find(name);
  if (found == samples_.end() || found->second.empty()) return std::nullopt;
  std::vector<double> wall, cpu;
  for (const Timing& t : found->second) {
    wall.push_back(t.wall);
    cpu.push_back(t.cpu);
  }
  return Timing{Least(wall), Least(cpu)};
}

namespace {

constexpr const char* kRowFormat = "%-26s %11.1f %11.1f %8.4f %9.4f  %-7s %s\n";
constexpr const char* kTextFormat = "%-26s %11s %11s %8s %9s  %-7s %s\n";

void PrintRow(std::ostream& out, const Comparison& row, std::optional<Timing> measured, std::optional<Timing> peer) {
  char line[256];
  // A benchmark filtered out on the command line has no samples, and a zero peer time cannot be
  // divided by.
  if (!measured || !peer || peer->wall <= 0 || peer->cpu <= 0) {
    std::snprintf(line, sizeof line, kTextFormat, row.label.c_str(), "-", "-", "not run", "-", row.goal.c_str(),
                  row.peerLabel.c_str());
  } else {
    std::snprintf(line, sizeof line, kRowFormat, row.label.c_str(), measured->wall, peer->wall,
                  measured->wall / peer->wall, measured->cpu / peer->cpu, row.goal.c_str(), row.peerLabel.c_str());
  }
  out << line;
}

}  // namespace

void PrintRatioTable(std::ostream& out, const RatioReporter& times, std::span<const Comparison> rows) {
  char header[256];
  std::snprintf(header, sizeof header, kTextFormat, "op", "ours_ns", "peer_ns", "ratio", "cpu_ratio", "goal", "peer");
  out << "\nRatios measured in this run: ours / peer. ns and ratio from wall time, cpu_ratio from the\n"
         "CPU time of the whole process (all threads); the best of the repetitions.\n"
      << header;
  for (const Comparison& row : rows) {
    PrintRow(out, row, times.BestTiming(row.measured), times.BestTiming(row.peer));
  }
  out.flush();
}

benchmark::internal::Benchmark* MeasureSideBySide(benchmark::internal::Benchmark* b) {
  return b->UseRealTime()->MeasureProcessCPUTime()->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return Least(v); });
}

int RunAndPrintRatios(int argc, char** argv, std::span<const Comparison> rows) {
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=10";
  char minTime[] = "--benchmark_min_time=0.05";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  if (!HasOption(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions);
  if (!HasOption(argc, argv, "--benchmark_min_time")) args.push_back(minTime);
  if (!HasOption(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving);
  int count = static_cast<int>(args.size());
  // Initialize removes the options it knows and lowers count; anything left beyond the program
  // name is reported and ends the program with status 1.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatioTable(std::cout, reporter, rows);
  return 0;
}

}  // namespace bench
