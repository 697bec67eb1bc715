#include "raster/ellipse_quadrant.h"

#include <algorithm>
#include <cmath>

namespace graphics::raster {
namespace {

// Boxes below this size are walked step by step; every error term then fits in 64 bits
// (the terms grow as 8 * a * b * max(a, b)).
constexpr std::int64_t kWalkLimit = std::int64_t{1} << 19;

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
  std::int64_t err = dx + dy + a * a * (b % 2);
  std::int64_t x = a, y = (b + 1) / 2;
  while (x >= W / 2 && y <= qyTo) {
    if (y >= qyFrom) Record(runs, qyFrom, x, y);
    const std::int64_t e2 = 2 * err;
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

// For boxes too large to walk: each row's run rounded from the true quarter ellipse.
void Round(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo, std::vector<QuadrantRun>& runs) {
  const long double ra = (W - 1) / 2.0L, rb = (H - 1) / 2.0L;
  const auto xAt = [&](long double y) {
    const long double t = rb > 0 ? (y - rb) / rb : 1.0L;
    return ra + ra * std::sqrt(std::max(0.0L, 1.0L - t * t));
  };
  const std::int64_t firstRow = H / 2;
  for (std::int64_t qy = qyFrom; qy <= qyTo; ++qy) {
    const std::int64_t lo = std::clamp(static_cast<std::int64_t>(std::floor(xAt(qy + 0.5L) + 0.5L)), W / 2, W - 1);
    std::int64_t hi = qy == firstRow ? W - 1 : static_cast<std::int64_t>(std::floor(xAt(qy - 0.5L) + 0.5L));
    hi = std::clamp(hi, lo, W - 1);
    runs[static_cast<std::size_t>(qy - qyFrom)] = {true, lo, hi};
  }
}

}  // namespace

std::vector<QuadrantRun> QuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo) {
  qyFrom = std::max(qyFrom, H / 2);
  qyTo = std::min(qyTo, H - 1);
  if (qyTo < qyFrom) return {};
  std::vector<QuadrantRun> runs(static_cast<std::size_t>(qyTo - qyFrom + 1));
  if (W < kWalkLimit && H < kWalkLimit) Walk(W, H, qyFrom, qyTo, runs);
  else Round(W, H, qyFrom, qyTo, runs);
  return runs;
}

}  // namespace graphics::raster
