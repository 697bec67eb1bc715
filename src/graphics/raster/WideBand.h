#pragma once
// The band a wide pen paints along one segment, without the round ends.
//
// Horizontal and vertical segments: the rectangle [min, max) along the segment, w thick.
// Other segments: the quadrilateral whose corners are the end points moved across the
// segment by w * |dy| / len and w * |dx| / len, split into round(v / 2) to one side and
// round((v + 1) / 2) to the other, filled with top and left edges inclusive.
#include <cstdint>

#include "raster/WideRows.h"

namespace graphics::raster {

struct Point64 {
  std::int64_t x = 0, y = 0;
};

// Adds the band of the segment from p to q (p != q), limited to the rows of rows.
void AddBand(Point64 p, Point64 q, std::int32_t width, RowSpans& rows);

}  // namespace graphics::raster
