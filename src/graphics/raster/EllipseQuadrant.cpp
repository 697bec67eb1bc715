#include "raster/EllipseQuadrant.h"

#include <algorithm>

namespace graphics::raster {
namespace {

// Boxes below this size are walked step by step (at most 2 * kWalkLimit steps); larger ones
// take each row's run from the walk's closed form. Walking keeps every error term within
// 64 bits for boxes up to half a million pixels (the terms grow as 8 * a * b * max(a, b)).
constexpr std::int64_t kWalkLimit = std::int64_t{1} << 13;

void Record(std::vector<QuadrantRun>& runs, std::int64_t qyFrom, std::int64_t x, std::int64_t y) {
  QuadrantRun& run = runs[static_cast<std::size_t>(y - qyFrom)];
  if (!run.present) run = {true, x, x};
  else run.lo = std::min(run.lo, x);
}

// The error-stepping walk: from (a, (b + 1) / 2), stepping x down and/or y up, while x >= W / 2.
void Walk(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo, std::vector<QuadrantRun>& runs) {
  const std::int64_t a = W - 1, b = H - 1;
  const std::int64_t stepX = 8 * b * b, stepY = 8 * a * a;
  std::int64_t dx = 4 * b * b * (1 - a), dy = 4 * a * a * (1 + b % 2);
  std::int64_t err = dx + dy + WrappedSquare(a) * (b % 2);
  std::int64_t x = a, y = (b + 1) / 2;
  while (x >= W / 2 && y <= qyTo) {
    if (y >= qyFrom) Record(runs, qyFrom, x, y);
    const std::int64_t e2 = 2 * err;
    if (e2 < dx && e2 > dy) break;  // no step left: only degenerate boxes get here
    if (e2 >= dx) {
      --x;
      dx += stepX;
      err += dx;
    }
    if (e2 <= dy) {
      ++y;
      dy += stepY;
      err += dy;
    }
  }
}

}  // namespace

std::vector<QuadrantRun> WalkedQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo) {
  qyFrom = std::max(qyFrom, H / 2);
  qyTo = std::min(qyTo, H - 1);
  if (qyTo < qyFrom) return {};
  std::vector<QuadrantRun> runs(static_cast<std::size_t>(qyTo - qyFrom + 1));
  Walk(W, H, qyFrom, qyTo, runs);
  return runs;
}

namespace {

// Boxes of two pixels or less across have no curve to trace: every row spans its half.
std::vector<QuadrantRun> FlatQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo) {
  qyFrom = std::max(qyFrom, H / 2);
  qyTo = std::min(qyTo, H - 1);
  if (qyTo < qyFrom) return {};
  return std::vector<QuadrantRun>(static_cast<std::size_t>(qyTo - qyFrom + 1), QuadrantRun{true, W / 2, W - 1});
}

}  // namespace

std::vector<QuadrantRun> QuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo,
                                      std::int64_t beyond) {
  if (W <= 2 || H <= 2) return FlatQuadrantRuns(W, H, qyFrom, qyTo);
  if (W < kWalkLimit && H < kWalkLimit) return WalkedQuadrantRuns(W, H, qyFrom, qyTo);
  return SolvedQuadrantRuns(W, H, qyFrom, qyTo, beyond);
}

}  // namespace graphics::raster
