#pragma once
// The first quadrant of the integer ellipse of a W by H box, in box coordinates
// (x from W / 2 to W - 1, y from H / 2 to H - 1), as one run of x per row.
#include <cstdint>
#include <vector>

namespace graphics::raster {

// a * a as GDI (as wine draws it) computes it for the walk's first error term: in 32-bit
// arithmetic, so it wraps for boxes wider than 46341 pixels. The pictures GDI draws for such
// boxes follow the wrapped value, so the walk here does too.
inline std::int64_t WrappedSquare(std::int64_t a) {
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(a));
  return static_cast<std::int32_t>(low);
}

struct QuadrantRun {
  bool present = false;  // false for rows below the end of a thin, tall ellipse
  std::int64_t lo = 0, hi = 0;
};

// Runs of the quadrant rows [qyFrom, qyTo] (within [H / 2, H - 1]), indexed from qyFrom:
// walked for small boxes, from the closed form for larger ones; costs the rows asked for
// plus at most a few thousand steps.
//
// The caller needs no run starting at x >= beyond (whose pixels all lie at or beyond that
// column; W for every run): where the rows are solved, the rows nearer the middle than the last
// one that starts beyond it come back as stand-ins, one pixel at that row's lo, instead of
// costing the formula each. A stand-in touches the run next to it, so the runs still make a
// chain; it lies at or beyond the column, and between the run it stands for and the middle
// column (so the inside it bounds lies within the row's).
std::vector<QuadrantRun> QuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo,
                                      std::int64_t beyond);

// The two ways. The error-stepping walk itself: W, H below half a million, costs up to W + H
// steps. The walk's decisions solved for each row in long double: any size, costs the rows
// asked for; the same runs as the walk for every box the walk can take that has been compared
// (all up to 200 by 200 and hundreds of random ones up to half a million), and within the
// precision of long double beyond.
std::vector<QuadrantRun> WalkedQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo);
std::vector<QuadrantRun> SolvedQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo);
std::vector<QuadrantRun> SolvedQuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo,
                                            std::int64_t beyond);

}  // namespace graphics::raster
