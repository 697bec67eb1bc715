#include <algorithm>
#include <vector>

#include "raster/Ellipse.h"
#include "raster/EllipseRows.h"
#include "raster/WideBand.h"
#include "raster/WideDiagonal.h"
#include "raster/WideDots.h"
#include "raster/WideRows.h"

namespace graphics::raster {
namespace {

// Beyond this many disc rows to stamp, the pen is so wide next to the clip that the outline
// is taken as the ring between the ellipses of the box grown and shrunk by the pen.
constexpr std::int64_t kStampBudget = std::int64_t{1} << 19;

struct Run {
  std::int64_t start = 0, end = 0;  // [start, end)
  bool operator==(const Run&) const = default;
};

// Discs over one side's runs, a block of rows with the same run at a time.
void AddDiscs(const Disc& disc, const std::vector<EllipseRow>& outline, const std::vector<Run>& runs, RowSpans& rows) {
  std::size_t first = 0;
  for (std::size_t i = 1; i <= runs.size(); ++i) {
    if (i < runs.size() && runs[i] == runs[first] && outline[i].y == outline[i - 1].y + 1) continue;
    AddDiscBlock(disc, runs[first].start, runs[first].end - 1, outline[first].y, outline[i - 1].y + 1, rows);
    first = i;
  }
}

// The diagonal step between the runs of rows y and y + 1, if the outline takes one there.
void AddDiagonalStep(std::int64_t y, Run upper, Run lower, const DiagonalExtras& downLeft,
                     const DiagonalExtras& downRight, RowSpans& rows) {
  if (lower.end == upper.start) downLeft.Add({upper.start, y}, rows);
  else if (upper.end == lower.start) downRight.Add({upper.end - 1, y}, rows);
}

// Each vertex of the outline polyline gets a disc and each diagonal segment a band; the
// axis-aligned unit segments lie inside the discs.
void StrokeOutline(const TRect& box, std::int32_t width, const std::vector<EllipseRow>& outline, RowSpans& rows) {
  const std::int64_t dyFrom = rows.Top() - outline.back().y, dyTo = rows.Bottom() - outline.front().y;
  const Disc disc(width, dyFrom - 1, dyTo);
  const DiagonalExtras downLeft(width, -1, disc, dyFrom, dyTo), downRight(width, 1, disc, dyFrom, dyTo);
  std::vector<Run> left, right;
  for (const EllipseRow& row : outline) {
    left.push_back({row.outer, row.inner + 1});
    right.push_back({RightRunStart(box, row), RightEnd(box, row)});
  }
  AddDiscs(disc, outline, left, rows);
  AddDiscs(disc, outline, right, rows);
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    if (outline[i + 1].y != outline[i].y + 1) continue;
    AddDiagonalStep(outline[i].y, left[i], left[i + 1], downLeft, downRight, rows);
    AddDiagonalStep(outline[i].y, right[i], right[i + 1], downLeft, downRight, rows);
  }
}

// The ring between the box grown to the pen's outer edge and shrunk to its inner edge.
void StrokeAsRing(const TRect& box, std::int32_t width, RowSpans& rows) {
  const std::int64_t before = width / 2, after = std::int64_t{width} - before - 1;
  const Box64 outer{box.Left - before, box.Top - before, box.Right + after, box.Bottom + after};
  const Box64 inner{box.Left + after + 1, box.Top + after + 1, box.Right - before - 1, box.Bottom - before - 1};
  const std::vector<EllipseRow> outerRows = EllipseRowsIn(outer, rows.Top(), rows.Bottom());
  const bool hole = inner.right - inner.left > 2 && inner.bottom - inner.top > 2;
  const std::vector<EllipseRow> innerRows = hole ? EllipseRowsIn(inner, rows.Top(), rows.Bottom()) : std::vector<EllipseRow>{};
  std::size_t next = 0;
  for (const EllipseRow& row : outerRows) {
    while (next < innerRows.size() && innerRows[next].y < row.y) ++next;
    const std::int64_t end = RightEnd(outer, row);
    if (next < innerRows.size() && innerRows[next].y == row.y) {
      rows.Add(row.y, row.outer, innerRows[next].outer);
      rows.Add(row.y, RightEnd(inner, innerRows[next]), end);
    } else {
      rows.Add(row.y, row.outer, end);
    }
  }
}

}  // namespace

void WideEllipseOutline(const TRect& box, std::int32_t width, const TRect& clip, std::vector<Span>& spans) {
  if (box.IsEmpty() || clip.IsEmpty()) return;
  width = std::max(width, 1);
  const std::int64_t reach = std::int64_t{width} / 2 + 2;
  TRect near = clip;
  near.Top = static_cast<std::int32_t>(std::max<std::int64_t>(clip.Top, box.Top - reach));
  near.Bottom = static_cast<std::int32_t>(std::min<std::int64_t>(clip.Bottom, std::int64_t{box.Bottom} + reach));
  if (near.IsEmpty()) return;
  RowSpans rows(near);
  const std::int64_t outlineFrom = std::max<std::int64_t>(rows.Top() - reach, box.Top);
  const std::int64_t outlineTo = std::min<std::int64_t>(rows.Bottom() + reach, box.Bottom);
  const std::int64_t stamps = (outlineTo - outlineFrom) * std::min<std::int64_t>(width, near.Height());
  if (stamps > kStampBudget) {
    StrokeAsRing(box, width, rows);
  } else {
    const std::vector<EllipseRow> outline = EllipseRowsIn(box, outlineFrom, outlineTo);
    if (!outline.empty()) StrokeOutline(box, width, outline, rows);
  }
  rows.Emit(spans);
}

}  // namespace graphics::raster
