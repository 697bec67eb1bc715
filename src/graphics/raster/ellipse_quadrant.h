#pragma once
// The first quadrant of the integer ellipse of a W by H box, in box coordinates
// (x from W / 2 to W - 1, y from H / 2 to H - 1), as one run of x per row.
#include <cstdint>
#include <vector>

namespace graphics::raster {

struct QuadrantRun {
  bool present = false;  // false for rows below the end of a thin, tall ellipse
  std::int64_t lo = 0, hi = 0;
};

// Runs of the quadrant rows [qyFrom, qyTo] (within [H / 2, H - 1]), indexed from qyFrom.
std::vector<QuadrantRun> QuadrantRuns(std::int64_t W, std::int64_t H, std::int64_t qyFrom, std::int64_t qyTo);

}  // namespace graphics::raster
