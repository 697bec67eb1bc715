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
  std::string label;      // what the row shows, e.g. "line_1px"
  std::string measured;   // benchmark names as registered
  std::string peer;
  std::string peerLabel;  // e.g. "qt", "memcpy 608x496x4"
  std::string goal;       // e.g. "<= 1"; shown to the reader, nothing is checked
};

// Nanoseconds per iteration: wall time, and the CPU time of the whole process. QPainter hands
// parts of large fills to a thread pool; the wall time shows what the user waits for, the
// process CPU time the work done, whatever else runs on the machine.
struct Timing {
  double wall = 0;
  double cpu = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // The least over the repetitions: on a busy machine, other work only ever adds time.
  // Nothing if the benchmark did not run.
  std::optional<Timing> BestTiming(const std::string& name) const;

 private:
  std::map<std::string, std::vector<Timing>> samples_;
};

// Every benchmark of the table is measured this way: wall and process CPU time, plus the
// "min" statistic over the repetitions.
benchmark::internal::Benchmark* MeasureSideBySide(benchmark::internal::Benchmark* b);

void PrintRatioTable(std::ostream& out, const RatioReporter& times, std::span<const Comparison> rows);

// Runs the registered benchmarks, then prints the table of rows. Google Benchmark's options
// apply; unless told otherwise each benchmark runs ten short repetitions, and they are
// interleaved at random with every other benchmark's, so that a benchmark and its peer are
// timed over the same stretch of the run: on a machine whose speed changes from minute to
// minute (a process moved to another core) the best of each then comes from the same states.
// Returns the program's exit status.
int RunAndPrintRatios(int argc, char** argv, std::span<const Comparison> rows);

}  // namespace bench
