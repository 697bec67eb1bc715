#pragma once
// Side-by-side timing: a case and its peer run in alternating rounds, so that both see the
// same machine state; the result is the median over rounds of each one's mean time.
#include <functional>

namespace latency {

struct PairTiming {
  double caseNanos;
  double peerNanos;
  double Ratio() const { return caseNanos / peerNanos; }
};

// step(i) runs iteration i of the case, peer(i) of the peer.
PairTiming MeasurePair(const std::function<void(int)>& step, const std::function<void(int)>& peer, int rounds,
                       int iterationsPerRound);

}  // namespace latency
