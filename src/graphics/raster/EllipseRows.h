#pragma once
// The integer ellipse of a box, row by row.
//
// The outline is the first quadrant of the ellipse with diameters a = W - 1 and b = H - 1,
// traced by error stepping from (a, H / 2) towards (W / 2, b) in box coordinates, then
// mirrored into the other three quadrants. On each row the outline is a run on the left
// and its mirror image on the right; the two may overlap on the top and bottom rows.
#include <cstdint>
#include <vector>

#include "graphics/Rect.h"

namespace graphics::raster {

// A box with 64-bit corners, for boxes grown past the 32-bit range (a huge pen's outer edge).
struct Box64 {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  Box64() = default;
  Box64(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) : left(l), top(t), right(r), bottom(b) {}
  Box64(const TRect& r) : left(r.Left), top(r.Top), right(r.Right), bottom(r.Bottom) {}  // implicit: any TRect fits
};

struct EllipseRow {
  std::int64_t y = 0;
  std::int64_t outer = 0;  // leftmost outline pixel of the row
  std::int64_t inner = 0;  // rightmost pixel of the left run (outer <= inner)
};

// The rows of the ellipse in box (W, H >= 1) that lie in [yFrom, yTo), top to bottom;
// rows of the box the ellipse does not reach (thin, tall boxes) are left out.
// Costs the number of rows asked for, plus a walk of a few thousand steps at most.
std::vector<EllipseRow> EllipseRowsIn(const Box64& box, std::int64_t yFrom, std::int64_t yTo);

// The same for a caller that looks only at columns [xFrom, xTo) and needs no row whose left run
// lies wholly left of them and right run wholly right: such rows of a box too large to walk
// may come back as stand-ins, one pixel on each side, still beyond the columns and nearer
// the middle than the runs they stand for: their inside covers the columns as the row's
// does, and each side stays a chain. (A picture-sized clip far inside a huge box needs the formula
// for a few rows at its top or bottom only.)
std::vector<EllipseRow> EllipseRowsIn(const Box64& box, std::int64_t yFrom, std::int64_t yTo, std::int64_t xFrom,
                                      std::int64_t xTo);

// The right end (exclusive) of the right run of a row: the mirror image of row.outer.
inline std::int64_t RightEnd(const Box64& box, const EllipseRow& row) { return box.left + box.right - row.outer; }
// The left end of the right run: the mirror image of row.inner.
inline std::int64_t RightRunStart(const Box64& box, const EllipseRow& row) {
  return box.left + box.right - 1 - row.inner;
}

// The 1-pixel outline's runs on one row, [x0, x1) each: the left run and its mirror image,
// or, where the two touch or overlap, one run in left and an empty right.
struct EllipseRowRuns {
  struct Run {
    std::int64_t x0 = 0, x1 = 0;
  };
  Run left, right;
};
inline EllipseRowRuns RunsOf(const Box64& box, const EllipseRow& row) {
  const std::int64_t rightStart = RightRunStart(box, row), rightEnd = RightEnd(box, row);
  if (rightStart <= row.inner + 1) return {{row.outer, rightEnd}, {}};
  return {{row.outer, row.inner + 1}, {rightStart, rightEnd}};
}

}  // namespace graphics::raster
