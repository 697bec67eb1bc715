// The canvas's benchmarks: prints one line per benchmark, then the table of ratios against
// the peers measured in the same run. Google Benchmark's options apply; unless told
// otherwise each benchmark runs ten short times and the best counts.
#include <iostream>
#include <string_view>

#include "Benchmarks.h"

namespace {

bool HasOption(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(option)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::Comparison> rows = bench::RegisterSnapshotBenchmarks();
  for (bench::Comparison& row : bench::RegisterShapeBenchmarks()) rows.push_back(std::move(row));

  std::vector<char*> args(argv, argv + argc);
  char defaultRepetitions[] = "--benchmark_repetitions=10";
  char defaultMinTime[] = "--benchmark_min_time=0.05";
  if (!HasOption(argc, argv, "--benchmark_repetitions")) args.push_back(defaultRepetitions);
  if (!HasOption(argc, argv, "--benchmark_min_time")) args.push_back(defaultMinTime);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintRatioTable(std::cout, reporter, rows);
  return 0;
}
