// The canvas's benchmarks: prints Google Benchmark's usual lines, then the table of ratios
// against the peers measured in the same run.
#include <iostream>

#include "Benchmarks.h"

int main(int argc, char** argv) {
  std::vector<bench::Comparison> rows = bench::RegisterSnapshotBenchmarks();
  for (bench::Comparison& row : bench::RegisterShapeBenchmarks()) rows.push_back(std::move(row));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bench::PrintRatioTable(std::cout, reporter, rows);
  return 0;
}
