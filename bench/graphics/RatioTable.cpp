#include "RatioTable.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

bool IsMedian(const benchmark::BenchmarkReporter::Run& run) {
  return run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate && run.aggregate_name == "median";
}

}  // namespace

// Shows one line per benchmark: the median when there are repetitions, else the single run.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.repetitions > 1 ? IsMedian(run) : run.run_type == Run::RT_Iteration) shown.push_back(run);
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const double nanos = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    samples_[run.run_name.function_name].push_back(nanos);
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

std::optional<double> RatioReporter::NanosPerIteration(const std::string& name) const {
  const auto found = samples_.find(name);
  if (found == samples_.end() || found->second.empty()) return std::nullopt;
  std::vector<double> sorted = found->second;
  std::sort(sorted.begin(), sorted.end());
  return sorted[sorted.size() / 2];
}

namespace {

void PrintRow(std::ostream& out, const Comparison& row, std::optional<double> measured, std::optional<double> peer) {
  char line[256];
  if (!measured || !peer || *peer <= 0) {
    std::snprintf(line, sizeof line, "%-30s %12s %12s %9s  %-7s %s\n", row.label.c_str(), "-", "-", "not run",
                  row.goal.c_str(), row.peerLabel.c_str());
  } else {
    std::snprintf(line, sizeof line, "%-30s %12.1f %12.1f %9.4f  %-7s %s\n", row.label.c_str(), *measured, *peer,
                  *measured / *peer, row.goal.c_str(), row.peerLabel.c_str());
  }
  out << line;
}

}  // namespace

void PrintRatioTable(std::ostream& out, const RatioReporter& times, std::span<const Comparison> rows) {
  char header[256];
  std::snprintf(header, sizeof header, "%-30s %12s %12s %9s  %-7s %s\n", "op", "ours_ns", "peer_ns", "ratio", "goal",
                "peer");
  out << "\nRatios measured in this run (wall time per operation, median of repetitions)\n" << header;
  for (const Comparison& row : rows) {
    PrintRow(out, row, times.NanosPerIteration(row.measured), times.NanosPerIteration(row.peer));
  }
  out.flush();
}

}  // namespace bench
