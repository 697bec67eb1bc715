/*
 * Works out the left and right offsets of the disc's rows once, for the requested window only, so
 * later lookups are plain indexing from keptFrom_.
 */
#include "raster/WideDisc.h"

#include <algorithm>

#include "raster/EllipseRows.h"

namespace graphics::raster {

Disc::Disc(std::int32_t width, std::int64_t dyFrom, std::int64_t dyTo) {
  const std::int64_t w = std::max<std::int32_t>(width, 1);
  top_ = -(w / 2);
  bottom_ = top_ + w;
  // An even width has two middle rows and this takes the upper: w = 5 covers -2 to 2 with middle
  // 0, w = 4 covers -2 to 1 with middle -1.
  middle_ = top_ + (w - 1) / 2;
  keptFrom_ = std::max(dyFrom, top_);
  const std::int64_t keptTo = std::min(dyTo, bottom_);
  if (keptTo <= keptFrom_) return;
  rows_.resize(static_cast<std::size_t>(keptTo - keptFrom_));
  if (w <= 2) {  // too small for an ellipse: a square, as GDI draws such boxes
    for (Row& row : rows_) row = {top_, bottom_};
    return;
  }
  const Box64 box{top_, top_, bottom_, bottom_};
  for (const EllipseRow& row : EllipseRowsIn(box, keptFrom_, keptTo))
    rows_[Index(row.y)] = {row.outer, RightEnd(box, row)};
}

std::int64_t Disc::WidestRow(std::int64_t dyFrom, std::int64_t dyTo) const {
  return std::clamp(middle_, dyFrom, dyTo - 1);
}

}  // namespace graphics::raster
