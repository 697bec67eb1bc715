#pragma once
// Discs of the round pen stamped at points or over blocks of points.
#include <cstdint>

#include "raster/WideBand.h"
#include "raster/WideDisc.h"
#include "raster/WideRows.h"

namespace graphics::raster {

// A disc for each point of the block [x0, x1] x [y0, y1) (x0 <= x1, y0 < y1). The disc's rows
// are nested around its middle, so on each row the union is the block stretched by the widest
// disc row that reaches it. The disc must keep the rows the clip needs.
void AddDiscBlock(const Disc& disc, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, RowSpans& rows);

// One disc centred on p, made for this point alone.
void AddDisc(Point64 p, std::int32_t width, RowSpans& rows);

}  // namespace graphics::raster
