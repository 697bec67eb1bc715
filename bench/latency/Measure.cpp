#include "Measure.h"

#include <chrono>
#include <vector>

#include "Median.h"

namespace latency {
namespace {

using bench::Median;

double MeanNanos(const std::function<void(int)>& work, int first, int count) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = first; i < first + count; ++i) work(i);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::nano>(elapsed).count() / count;
}

}  // namespace

PairTiming MeasurePair(const std::function<void(int)>& step, const std::function<void(int)>& peer, int rounds,
                       int iterationsPerRound) {
  std::vector<double> cases, peers;
  for (int round = 0; round < rounds; ++round) {
    // Both sides get the same indices: round 2 of 100 iterations passes 200 to 299.
    const int first = round * iterationsPerRound;
    cases.push_back(MeanNanos(step, first, iterationsPerRound));
    peers.push_back(MeanNanos(peer, first, iterationsPerRound));
  }
  return {Median(cases), Median(peers)};
}

}  // namespace latency
