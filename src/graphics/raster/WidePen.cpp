#include "raster/WidePen.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "raster/WideBand.h"
#include "raster/WideDots.h"
#include "raster/WideRows.h"

namespace graphics::raster {
namespace {

// The rows a pen of this width can paint around the rows [top, bottom], within the clip.
TRect RowsNear(const TRect& clip, std::int64_t top, std::int64_t bottom, std::int32_t width) {
  const std::int64_t reach = std::int64_t{width} / 2 + 2;
  TRect r = clip;
  r.Top = static_cast<std::int32_t>(std::max<std::int64_t>(clip.Top, top - reach));
  r.Bottom = static_cast<std::int32_t>(std::min<std::int64_t>(clip.Bottom, bottom + reach));
  return r.IsEmpty() ? TRect{} : r;
}

}  // namespace

void WideLine(TPoint a, TPoint b, std::int32_t width, const TRect& clip, std::vector<Span>& spans) {
  RowSpans rows(RowsNear(clip, std::min(a.Y, b.Y), std::max(a.Y, b.Y), width));
  if (rows.Top() >= rows.Bottom()) return;
  const Point64 p{a.X, a.Y}, q{b.X, b.Y};
  AddDisc(p, width, rows);
  if (!(a == b)) {
    AddDisc(q, width, rows);
    AddBand(p, q, width, rows);
  }
  rows.Emit(spans);
}

void WideRectangleOutline(const TRect& box, std::int32_t width, const TRect& clip, std::vector<Span>& spans) {
  if (box.IsEmpty()) return;
  RowSpans rows(RowsNear(clip, box.Top, std::int64_t{box.Bottom} - 1, width));
  if (rows.Top() >= rows.Bottom()) return;
  const Point64 corners[4] = {{box.Left, box.Top},
                              {std::int64_t{box.Right} - 1, box.Top},
                              {std::int64_t{box.Right} - 1, std::int64_t{box.Bottom} - 1},
                              {box.Left, std::int64_t{box.Bottom} - 1}};
  // The corners' discs are one disc, made once and kept whole, where that is no more rows
  // than a corner's own disc could keep: the rows of the clip.
  std::optional<Disc> disc;
  if (width <= rows.Bottom() - rows.Top())
    disc.emplace(width, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
  for (int i = 0; i < 4; ++i) {
    const Point64 p = corners[i], q = corners[(i + 1) % 4];
    if (disc) {
      AddDiscBlock(*disc, p.x, p.x, p.y, p.y + 1, rows);
    } else {
      AddDisc(p, width, rows);
    }
    if (p.x != q.x || p.y != q.y) AddBand(p, q, width, rows);
  }
  rows.Emit(spans);
}

}  // namespace graphics::raster
