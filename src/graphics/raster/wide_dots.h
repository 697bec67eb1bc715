#pragma once
// Discs of the round pen stamped at points or along runs of points.
#include <cstdint>

#include "raster/wide_band.h"
#include "raster/wide_disc.h"
#include "raster/wide_rows.h"

namespace graphics::raster {

// A disc for each point of the run from (x0, y) to (x1, y), x0 <= x1: the disc rows
// stretched by the run's length. The disc must keep the rows the clip needs.
void AddDiscRun(const Disc& disc, std::int64_t y, std::int64_t x0, std::int64_t x1, RowSpans& rows);

// One disc centred on p, made for this point alone.
void AddDisc(Point64 p, std::int32_t width, RowSpans& rows);

}  // namespace graphics::raster
