/*
 * Stamps pen discs into the clipped rows, widening each disc row by the run's length instead of
 * adding a disc per point.
 */
#include "raster/wide_dots.h"

#include <algorithm>

namespace graphics::raster {

void AddDiscRun(const Disc& disc, std::int64_t y, std::int64_t x0, std::int64_t x1, RowSpans& rows) {
  const std::int64_t from = std::max(disc.Top(), rows.Top() - y), to = std::min(disc.Bottom(), rows.Bottom() - y);
  for (std::int64_t dy = from; dy < to; ++dy) {
    // With Left -2 and Right 3, points 10 to 14 give [8, 17).
    if (disc.Left(dy) < disc.Right(dy)) rows.Add(y + dy, x0 + disc.Left(dy), x1 + disc.Right(dy));
  }
}

void AddDisc(Point64 p, std::int32_t width, RowSpans& rows) {
  const Disc disc(width, rows.Top() - p.y, rows.Bottom() - p.y);
  AddDiscRun(disc, p.y, p.x, p.x, rows);
}

}  // namespace graphics::raster
