// The ellipse walk's decisions solved row by row, for boxes too large to walk.
#include <algorithm>
#include <cmath>

#include "raster/EllipseQuadrant.h"

namespace graphics::raster {
namespace {

// floor and ceil by way of the processor's rounding in its current mode, corrected by one
// where it went the wrong way: exact for any value and any mode. std::floor and std::ceil
// on a long double set the x87 rounding mode and back around each use, which cost more than
// all the rest of a row's formula (the control word's store and reload stalled the loop).
long double Floor(long double x) {
  const long double r = std::rint(x);
  return r > x ? r - 1 : r;
}
long double Ceil(long double x) {
  const long double r = std::rint(x);
  return r < x ? r + 1 : r;
}

// The walk's decisions in closed form. At (x, y) the error is
//   err = e0 + 4 b^2 (a - x)(2 - x) + m dy0 + 4 a^2 m (m + 1),  m = y - (b + 1) / 2,
// e0 = 4 b^2 (1 - a) + dy0 + (a^2 wrapped to 32 bits, for odd b), dy0 = 4 a^2 (1 + b % 2);
// x steps when 2 err >= dx(x) = 4 b^2 (1 - a) + 8 b^2 (a - x), y steps when 2 err <= dy(y).
// Solved in long double for boxes too large to walk, so a decision can be a pixel off.
class WalkFormula {
 public:
  WalkFormula(std::int64_t W, std::int64_t H)
      : a_(static_cast<long double>(W - 1)), b_(static_cast<long double>(H - 1)),
        y0_(static_cast<long double>(H / 2)), odd_(static_cast<long double>((H - 1) % 2)),
        wrappedSquare_(static_cast<long double>(WrappedSquare(W - 1))) {}

  // The last x of row y when the row has two or more pixels: the largest x with
  // 2 err(x, y) <= dy(y).
  long double RowExit(std::int64_t y) const {
    const long double k = (Dy(y) / 2 - E0() - G(y)) / (4 * b_ * b_);  // (a - x)(2 - x) <= k
    const long double d = (a_ + 2) * (a_ + 2) - 4 * (2 * a_ - k);
    return d < 0 ? -1 : Floor(((a_ + 2) + std::sqrt(d)) / 2);
  }

  // The largest x at which the walk on row y would not step x: 2 err(x, y) < dx(x). A column
  // of two or more pixels ends at the row where this falls below its x.
  long double StaysInColumn(std::int64_t y) const {
    // With u = a - x: u^2 + (1 - a) u < c.
    const long double c = (-E0() - G(y) + 2 * b_ * b_ * (1 - a_)) / (4 * b_ * b_);
    const long double d = (a_ - 1) * (a_ - 1) + 4 * c;
    if (d < 0) return -1;
    // u lies strictly between the roots; the largest x is the smallest such u, if any.
    const long double uLow = ((a_ - 1) - std::sqrt(d)) / 2, uHigh = ((a_ - 1) + std::sqrt(d)) / 2;
    const long double x = Ceil(a_ - uLow) - 1;
    return a_ - x < uHigh ? x : -1;
  }

 private:
  long double Dy0() const { return 4 * a_ * a_ * (1 + odd_); }
  long double E0() const { return 4 * b_ * b_ * (1 - a_) + Dy0() + wrappedSquare_ * odd_; }
  long double M(std::int64_t y) const { return static_cast<long double>(y) - y0_; }
  long double G(std::int64_t y) const { return M(y) * Dy0() + 4 * a_ * a_ * M(y) * (M(y) + 1); }
  long double Dy(std::int64_t y) const { return Dy0() + 8 * a_ * a_ * M(y); }

  long double a_, b_, y0_, odd_, wrappedSquare_;
};

// For boxes too large to walk: a row ends where its own y step falls due, or where the
// column it came down ends, whichever comes first; it starts where the row above ended,
// one further left if the walk stepped diagonally off it. Rows start left of W / 2 once
// the walk has ended (thin, tall boxes).
void Solve(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo, QuadrantRun* runs) {
  const WalkFormula walk(W, H);
  const std::int64_t firstRow = H / 2;
  const auto toX = [&](long double x) {
    if (!(x >= -1)) return std::int64_t{-1};  // also when the formula has no answer (NaN)
    // x is a whole number from -1 to below W (under 2^33), which a double holds exactly: its
    // conversion needs no change of the x87 rounding mode, a long double's does.
    return x >= static_cast<long double>(W) ? W : static_cast<std::int64_t>(static_cast<double>(x));
  };
  // Where the row above ended, and the last x at which the walk stayed in its column there.
  std::int64_t aboveEnd = W - 1, aboveStays = W;
  if (qyFrom > firstRow) {
    const std::int64_t twoAboveStays = qyFrom - 1 > firstRow ? toX(walk.StaysInColumn(qyFrom - 2)) : W;
    aboveEnd = std::min({W - 1, toX(walk.RowExit(qyFrom - 1)), twoAboveStays});
    aboveStays = toX(walk.StaysInColumn(qyFrom - 1));
  }
  for (std::int64_t qy = qyFrom; qy <= qyTo; ++qy) {
    const std::int64_t end = std::min({W - 1, toX(walk.RowExit(qy)), qy == firstRow ? W : aboveStays});
    const std::int64_t stays = toX(walk.StaysInColumn(qy));
    const bool ended = qy != firstRow && aboveEnd < W / 2;  // the walk ended on a row above
    const std::int64_t hi = qy == firstRow ? W - 1 : (aboveEnd > aboveStays ? aboveEnd - 1 : aboveEnd);
    if (!ended && hi >= W / 2) runs[qy - qyFrom] = {true, std::clamp(end, W / 2, hi), hi};
    aboveEnd = end;
    aboveStays = stays;
  }
}

}  // namespace

std::vector<QuadrantRun> SolvedQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo) {
  return SolvedQuadrantRuns(W, H, qyFrom, qyTo, W);
}

// Runs move outwards towards the middle row (lo grows as qy falls), so the rows that start at
// or beyond a column are those from the middle up to some row, found by halving with rows
// solved one at a time (each from the rows above it, as the loop would). The formula's
// decisions are a pixel off at most, so a run may come out a pixel short of its neighbour;
// the rows are searched for a column kSlack further out so that none of them nearer the
// middle starts short of beyond.
std::vector<QuadrantRun> SolvedQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo,
                                            std::int64_t beyond) {
  constexpr std::int64_t kSlack = 16;
  qyFrom = std::max(qyFrom, H / 2);
  qyTo = std::min(qyTo, H - 1);
  if (qyTo < qyFrom) return {};
  std::vector<QuadrantRun> runs(static_cast<std::size_t>(qyTo - qyFrom + 1));
  const auto startsBeyond = [&](std::int64_t qy) {
    QuadrantRun run;
    Solve(W, H, qy, qy, &run);
    return run.present && run.lo >= beyond + kSlack;
  };
  if (beyond + kSlack >= W || qyTo - qyFrom < 8 || !startsBeyond(qyFrom)) {
    Solve(W, H, qyFrom, qyTo, runs.data());
    return runs;
  }
  // The rows that start short of the column are most often a few at the top or bottom of a
  // huge box: the search steps back from qyTo by doubling steps before halving.
  std::int64_t last = qyFrom, after = qyTo + 1;  // startsBeyond(last); not after, or past qyTo
  for (std::int64_t step = 1; after - last > 2 * step; step *= 2) {
    if (!startsBeyond(after - step)) {
      after -= step;
    } else {
      last = after - step;
      break;
    }
  }
  while (after - last > 1) {
    const std::int64_t mid = last + (after - last) / 2;
    (startsBeyond(mid) ? last : after) = mid;
  }
  Solve(W, H, last, qyTo, runs.data() + (last - qyFrom));
  const std::int64_t at = runs[static_cast<std::size_t>(last - qyFrom)].lo;
  std::fill(runs.begin(), runs.begin() + (last - qyFrom), QuadrantRun{true, at, at});
  return runs;
}

}  // namespace graphics::raster
