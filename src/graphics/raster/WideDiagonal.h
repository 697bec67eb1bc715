#pragma once
// What the band of a unit diagonal step of an outline adds to the discs at its two ends.
//
// An outline stroked with a round pen gets a disc at every vertex, so the band of a step
// from p to p + (±1, 1) only matters where it leaves both end discs: a few pixels near its
// corners, if any. Working these pieces out once per pen and adding them at each step
// gives the same union as adding every band in full, at a fraction of the work.
#include <cstdint>
#include <vector>

#include "raster/WideBand.h"
#include "raster/WideDisc.h"
#include "raster/WideRows.h"

namespace graphics::raster {

class DiagonalExtras {
 public:
  // For steps from p to p + (dx, 1), dx = 1 or -1, and rows p.y + dy with dy in [dyFrom, dyTo).
  // The disc must keep the rows [dyFrom - 1, dyTo).
  DiagonalExtras(std::int32_t width, std::int64_t dx, const Disc& disc, std::int64_t dyFrom, std::int64_t dyTo);

  // Adds the pieces for the step that starts at upper.
  void Add(Point64 upper, RowSpans& rows) const;
  // Calls piece(y, x0, x1) for each piece [x0, x1) on row y of the step that starts at upper.
  template <class Piece>
  void Each(Point64 upper, Piece&& piece) const {
    for (const auto& [dy, x0, x1] : pieces_) piece(upper.y + dy, upper.x + x0, upper.x + x1);
  }

 private:
  struct Piece {
    std::int64_t dy, x0, x1;
  };
  std::vector<Piece> pieces_;
};

}  // namespace graphics::raster
