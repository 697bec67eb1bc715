#include "raster/WideDots.h"

#include <algorithm>

namespace graphics::raster {

void AddDiscBlock(const Disc& disc, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, RowSpans& rows) {
  // The disc lies within its w by w box, whose columns have the same offsets as its rows.
  if (x1 + disc.Bottom() <= rows.Left() || x0 + disc.Top() >= rows.Right()) return;
  const std::int64_t from = std::max(y0 + disc.Top(), rows.Top()), to = std::min(y1 - 1 + disc.Bottom(), rows.Bottom());
  for (std::int64_t y = from; y < to; ++y) {
    // The disc rows that reach row y from the block's rows.
    const std::int64_t dy = disc.WidestRow(std::max(y - (y1 - 1), disc.Top()), std::min(y - y0 + 1, disc.Bottom()));
    if (disc.Left(dy) < disc.Right(dy)) rows.Add(y, x0 + disc.Left(dy), x1 + disc.Right(dy));
  }
}

void AddDisc(Point64 p, std::int32_t width, RowSpans& rows) {
  const Disc disc(width, rows.Top() - p.y, rows.Bottom() - p.y);
  AddDiscBlock(disc, p.x, p.x, p.y, p.y + 1, rows);
}

}  // namespace graphics::raster
