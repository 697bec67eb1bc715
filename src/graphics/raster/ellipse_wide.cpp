/*
 * Outlines an ellipse with a wide round pen by stamping the pen's disc along each row's left and
 * right runs. Bands then join runs of adjacent rows that meet only at a corner, and RowSpans
 * merges the overlaps, so emitting has to come last.
 */
#include <algorithm>
#include <vector>

#include "raster/Ellipse.h"
#include "raster/ellipse_rows.h"
#include "raster/wide_band.h"
#include "raster/wide_dots.h"
#include "raster/wide_rows.h"

namespace graphics::raster {

namespace {

struct Run {
  std::int64_t start = 0, end = 0;  // [start, end)
};

// The diagonal step between the runs of rows y and y + 1, if the outline takes one there.
void AddDiagonalBand(std::int64_t y, Run upper, Run lower, std::int32_t width, RowSpans& rows) {
  Point64 p, q;
  // Upper [10, 13) over lower [7, 10) share no column, so the band runs from (10, y) to (9, y +
  // 1).
  if (lower.end == upper.start) {
    p = {upper.start, y};
    q = {upper.start - 1, y + 1};
  } else if (upper.end == lower.start) {
    p = {upper.end - 1, y};
    q = {upper.end, y + 1};
  } else {
    return;
  }
  AddBand(p, q, width, rows);
}

}  // namespace

void WideEllipseOutline(const TRect& box, std::int32_t width, const TRect& clip, const SpanSink& sink) {
  if (box.IsEmpty() || clip.IsEmpty()) return;
  // Half the pen plus two spare rows; a width of 5 gives 4. Outline rows farther than this from
  // the clip are not fetched.
  const std::int64_t reach = std::int64_t{width} / 2 + 2;
  TRect near = clip;
  near.Top = static_cast<std::int32_t>(std::max<std::int64_t>(clip.Top, box.Top - reach));
  near.Bottom = static_cast<std::int32_t>(std::min<std::int64_t>(clip.Bottom, std::int64_t{box.Bottom} + reach));
  if (near.IsEmpty()) return;
  RowSpans rows(near);
  const std::vector<EllipseRow> outline = EllipseRowsIn(box, rows.Top() - reach, rows.Bottom() + reach);
  if (outline.empty()) return;
  // One disc serves all rows, so its range runs from the clip top seen from the last row to the
  // clip bottom seen from the first. This relies on the outline being ordered by y.
  const Disc disc(width, rows.Top() - outline.back().y, rows.Bottom() - outline.front().y);
  std::vector<Run> left, right;
  for (const EllipseRow& row : outline) {
    left.push_back({row.outer, row.inner + 1});
    right.push_back({RightRunStart(box, row), RightEnd(box, row)});
    // Runs are half-open but AddDiscRun takes the last point itself, hence the - 1.
    AddDiscRun(disc, row.y, left.back().start, left.back().end - 1, rows);
    AddDiscRun(disc, row.y, right.back().start, right.back().end - 1, rows);
  }
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    if (outline[i + 1].y != outline[i].y + 1) continue;
    AddDiagonalBand(outline[i].y, left[i], left[i + 1], width, rows);
    AddDiagonalBand(outline[i].y, right[i], right[i + 1], width, rows);
  }
  rows.Emit(sink);
}

}  // namespace graphics::raster
