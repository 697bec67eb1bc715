#pragma once
// Collects each benchmark's time per iteration while the run goes on, and prints the
// ratios of benchmarks measured side by side in that run.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace bench {

// "measured / peer": how many times the peer's time the measured benchmark takes.
struct Comparison {
  std::string label;     // what the row shows, e.g. "line 1px"
  std::string measured;  // benchmark names as registered
  std::string peer;
  std::string peerLabel;  // e.g. "qt", "memcpy 608x496"
  std::string goal;       // e.g. "<= 1"; for the reader, nothing is checked
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // Median over repetitions of the wall time per iteration, in nanoseconds; nothing if it
  // did not run. Wall time, since QPainter may hand parts of a fill to other threads.
  std::optional<double> NanosPerIteration(const std::string& name) const;

 private:
  std::map<std::string, std::vector<double>> samples_;
};

void PrintRatioTable(std::ostream& out, const RatioReporter& times, std::span<const Comparison> rows);

}  // namespace bench
