#include "raster/WidePen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "raster/WideBand.h"
#include "raster/WideDisc.h"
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

void WideLine(TPoint a, TPoint b, std::int32_t width, const TRect& clip, const SpanSink& sink) {
  RowSpans rows(RowsNear(clip, std::min(a.Y, b.Y), std::max(a.Y, b.Y), width));
  if (rows.Top() >= rows.Bottom()) return;
  const Point64 p{a.X, a.Y}, q{b.X, b.Y};
  AddDisc(p, width, rows);
  if (!(a == b)) {
    AddDisc(q, width, rows);
    AddBand(p, q, width, rows);
  }
  rows.Emit(sink);
}

// The same union as the bands and discs of a polyline round the box would give through
// RowSpans, made row by row: a row meets at most the two corner discs of its side, the band
// along the top or bottom edge and the two side bands, so its spans are a few intervals
// sorted and joined, and the rows between the corners are the two side bands alone.
void WideRectangleOutline(const TRect& box, std::int32_t width, const TRect& clip, const SpanSink& sink) {
  if (box.IsEmpty()) return;
  const TRect rows = RowsNear(clip, box.Top, std::int64_t{box.Bottom} - 1, width);
  if (rows.IsEmpty()) return;
  const std::int64_t w = width, before = w / 2;
  const std::int64_t l = box.Left, t = box.Top, r = std::int64_t{box.Right} - 1, b = std::int64_t{box.Bottom} - 1;
  const Disc topDisc(width, rows.Top - t, rows.Bottom - t), bottomDisc(width, rows.Top - b, rows.Bottom - b);
  using Interval = std::pair<std::int64_t, std::int64_t>;
  std::array<Interval, 8> found;
  for (std::int64_t y = rows.Top; y < rows.Bottom; ++y) {
    std::size_t n = 0;
    const auto add = [&](std::int64_t x0, std::int64_t x1) {
      x0 = std::max<std::int64_t>(x0, clip.Left);
      x1 = std::min<std::int64_t>(x1, clip.Right);
      if (x0 < x1) found[n++] = {x0, x1};
    };
    for (const auto& [cy, disc] : {std::pair<std::int64_t, const Disc&>{t, topDisc}, {b, bottomDisc}}) {
      const auto [dl, dr] = disc.Span(y - cy);
      if (dl < dr) {
        add(l + dl, l + dr);
        add(r + dl, r + dr);
      }
      // The band along the top or bottom edge, between the corners' centres.
      if (l != r && y >= cy - before && y < cy - before + w) add(l, r);
    }
    if (t != b && y >= t && y < b) {  // the side bands, from corner to corner
      add(l - before, l - before + w);
      add(r - before, r - before + w);
    }
    for (std::size_t i = 1; i < n; ++i) {  // at most eight: an insertion sort
      const Interval next = found[i];
      std::size_t j = i;
      for (; j > 0 && next < found[j - 1]; --j) found[j] = found[j - 1];
      found[j] = next;
    }
    std::size_t i = 0;
    while (i < n) {
      std::int64_t x0 = found[i].first, x1 = found[i].second;
      for (++i; i < n && found[i].first <= x1; ++i) x1 = std::max(x1, found[i].second);
      sink(static_cast<std::int32_t>(y), static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1));
    }
  }
}

}  // namespace graphics::raster
