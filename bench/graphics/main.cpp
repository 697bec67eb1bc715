// The canvas's benchmarks: prints one line per benchmark, then the table of ratios against
// the peers measured in the same run (see RunAndPrintRatios for the options).
#include "Benchmarks.h"

int main(int argc, char** argv) {
  std::vector<bench::Comparison> rows = bench::RegisterSnapshotBenchmarks();
  for (bench::Comparison& row : bench::RegisterShapeBenchmarks()) rows.push_back(std::move(row));
  return bench::RunAndPrintRatios(argc, argv, rows);
}
