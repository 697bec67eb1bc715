#include <algorithm>
#include <span>
#include <vector>

#include "raster/Ellipse.h"
#include "raster/EllipseRows.h"
#include "raster/WideBand.h"
#include "raster/WideChain.h"
#include "raster/WideDiagonal.h"
#include "raster/WideRows.h"

namespace graphics::raster {
namespace {

// Beyond this many disc rows to stamp, the pen is so wide next to the clip that the outline
// is taken as the ring between the ellipses of the box grown and shrunk by the pen.
constexpr std::int64_t kStampBudget = std::int64_t{1} << 19;

struct Run {
  std::int64_t start = 0, end = 0;  // [start, end)
};

// Calls step(extras, upper) for each diagonal step of one side's runs from a row i with
// wanted(i), with the pieces its band adds to the discs.
template <class Wanted, class Step>
void EachDiagonalStep(std::span<const EllipseRow> outline, std::span<const Run> runs, const DiagonalExtras& downLeft,
                      const DiagonalExtras& downRight, Wanted&& wanted, Step&& step) {
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    if (outline[i + 1].y != outline[i].y + 1 || !wanted(i)) continue;
    const std::int64_t y = outline[i].y;
    const Run upper = runs[i], lower = runs[i + 1];
    if (lower.end == upper.start) step(downLeft, Point64{upper.start, y});
    else if (upper.end == lower.start) step(downRight, Point64{upper.end - 1, y});
  }
}

// The general union: each chain of runs and every step's pieces merged row by row.
void StrokeInRows(ChainCover<std::int64_t>& chain, std::span<const EllipseRow> outline, std::span<const Run> side,
                  const DiagonalExtras& downLeft, const DiagonalExtras& downRight, RowSpans& rows) {
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (!chain.Continues(outline[i].y, side[i].start, side[i].end)) chain.Flush(rows);
    chain.Add(outline[i].y, side[i].start, side[i].end);
  }
  chain.Flush(rows);
  EachDiagonalStep(
      outline, side, downLeft, downRight, [](std::size_t) { return true; },
      [&](const DiagonalExtras& extras, Point64 upper) { extras.Add(upper, rows); });
}

struct Piece {
  std::int64_t y, x0, x1;  // [x0, x1) on row y
};

// Adds the pieces of each step from a row i with wanted(i) to the chain's spans; a piece that
// lies apart from its row's span (a pixel's gap, for some widths) goes to strays instead.
template <class Chain, class Wanted>
void WidenByDiagonalSteps(Chain& chain, std::span<const EllipseRow> outline, std::span<const Run> side,
                          const DiagonalExtras& downLeft, const DiagonalExtras& downRight, Wanted&& wanted,
                          std::vector<Piece>& strays) {
  EachDiagonalStep(outline, side, downLeft, downRight, wanted, [&](const DiagonalExtras& extras, Point64 upper) {
    extras.Each(upper, [&](std::int64_t y, std::int64_t x0, std::int64_t x1) {
      if (!chain.Widen(y, x0, x1)) strays.push_back({y, x0, x1});
    });
  });
}

// Appends the rows' spans: on each row the left side's span, the right side's and the strays
// there (in the order of their rows), touching ones joined.
template <class Chain>
void EmitSides(const Chain& left, const Chain& right, const std::vector<Piece>& strays, const TRect& clip,
               std::vector<Span>& spans) {
  const std::int64_t clipLeft = clip.Left, clipRight = clip.Right;
  const auto add = [&](std::int64_t y, std::int64_t x0, std::int64_t x1) {
    x0 = std::max(x0, clipLeft);
    x1 = std::min(x1, clipRight);
    if (x0 < x1) spans.push_back({static_cast<std::int32_t>(y), static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> row;
  std::size_t next = 0;
  spans.reserve(spans.size() + 2 * static_cast<std::size_t>(clip.Height()) + strays.size());
  for (std::int64_t y = clip.Top; y < clip.Bottom; ++y) {
    std::int64_t l0 = left.Left(y), l1 = left.Right(y), r0 = right.Left(y), r1 = right.Right(y);
    if (next == strays.size() || strays[next].y != y) {  // most rows: the two sides alone
      if (l0 >= l1) std::swap(l0, r0), std::swap(l1, r1);
      if (l0 >= l1) continue;
      if (r0 >= r1 || (r0 <= l1 && l0 <= r1)) {
        add(y, r0 < r1 ? std::min(l0, r0) : l0, r0 < r1 ? std::max(l1, r1) : l1);
      } else {
        add(y, std::min(l0, r0), std::min(l1, r1));
        add(y, std::max(l0, r0), std::max(l1, r1));
      }
      continue;
    }
    row.clear();
    if (l0 < l1) row.emplace_back(l0, l1);
    if (r0 < r1) row.emplace_back(r0, r1);
    for (; next < strays.size() && strays[next].y == y; ++next) row.emplace_back(strays[next].x0, strays[next].x1);
    for (std::size_t i = 1; i < row.size(); ++i) {  // a few spans: sorted in place
      for (std::size_t j = i; j > 0 && row[j] < row[j - 1]; --j) std::swap(row[j], row[j - 1]);
    }
    for (std::size_t i = 0; i < row.size();) {
      std::int64_t x1 = row[i].second;
      const std::int64_t x0 = row[i].first;
      for (++i; i < row.size() && row[i].first <= x1; ++i) x1 = std::max(x1, row[i].second);
      add(y, x0, x1);
    }
  }
}

// Whether each row's left run touches the next one's, on rows that follow one another.
bool IsOneChain(std::span<const EllipseRow> outline) {
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const EllipseRow &above = outline[i - 1], &row = outline[i];
    if (row.y != above.y + 1 || row.outer > above.inner + 1 || row.inner + 1 < above.outer) return false;
  }
  return true;
}

// The runs of the rows' left and right sides.
void SidesOf(const TRect& box, std::span<const EllipseRow> outline, std::vector<Run>& left, std::vector<Run>& right) {
  left.reserve(outline.size());
  right.reserve(outline.size());
  for (const EllipseRow& row : outline) {
    left.push_back({row.outer, row.inner + 1});
    right.push_back({RightRunStart(box, row), RightEnd(box, row)});
  }
}

// The outline whose sides are one chain each: a span per side and row, and the few pieces of
// the diagonal steps that do not touch them. The right side is the left side's mirror image
// (an even width's disc lies one column further left than its mirror image).
template <class Value>
void StrokeSides(const TRect& box, std::int32_t width, const Disc& disc, std::span<const EllipseRow> outline,
                 const DiagonalExtras& downLeft, const DiagonalExtras& downRight, const TRect& near,
                 std::vector<Span>& spans) {
  // A row whose runs on both sides lie further from the clip than the pen reaches paints
  // nothing in it. Leaving its discs and pieces out changes the sides' spans only outside
  // the clip (each span still holds the others' union), so the spans cut to the clip stay.
  const std::int64_t mirror = std::int64_t{box.Left} + box.Right, reach = std::int64_t{width} / 2 + 4;
  const auto meetsClip = [&](std::int64_t x0, std::int64_t x1) { return x0 - reach < near.Right && x1 + reach > near.Left; };
  const auto paints = [&](const EllipseRow& row) {
    return meetsClip(row.outer, row.inner + 1) || meetsClip(mirror - row.inner - 1, mirror - row.outer);
  };
  // Only the rows from the first that paints to the last can paint, and only within the pen's
  // reach of them: a huge box crossing the clip has few such rows among the many traced, and
  // the rest are looked at no further.
  std::size_t first = 0, last = outline.size();
  while (first < outline.size() && !paints(outline[first])) ++first;
  if (first == outline.size()) return;
  while (!paints(outline[last - 1])) --last;
  TRect rows = near;
  rows.Top = static_cast<std::int32_t>(std::max<std::int64_t>(near.Top, outline[first].y - reach));
  rows.Bottom = static_cast<std::int32_t>(std::min<std::int64_t>(near.Bottom, outline[last - 1].y + reach + 1));
  if (rows.IsEmpty()) return;
  // The rows that paint and the row after the last, which ends its step.
  const std::span<const EllipseRow> part = outline.subspan(first, std::min(last + 1, outline.size()) - first);
  std::vector<Run> left, right;
  SidesOf(box, part, left, right);
  const auto wanted = [&](std::size_t i) { return paints(part[i]); };
  ChainCover<Value> leftCover(disc, rows.Top, rows.Bottom, box.Left), rightCover(disc, rows.Top, rows.Bottom, box.Left);
  for (std::size_t i = 0; i < last - first; ++i) {
    if (wanted(i)) leftCover.Add(part[i].y, left[i].start, left[i].end);
  }
  leftCover.MirrorInto(rightCover, mirror, width % 2 - 1);
  std::vector<Piece> strays;
  WidenByDiagonalSteps(leftCover, part, left, downLeft, downRight, wanted, strays);
  WidenByDiagonalSteps(rightCover, part, right, downLeft, downRight, wanted, strays);
  std::sort(strays.begin(), strays.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
  EmitSides(leftCover, rightCover, strays, rows, spans);
}

// Each vertex of the outline polyline gets a disc and each diagonal segment a band; the
// axis-aligned unit segments lie inside the discs. An ellipse's sides are one chain each;
// anything else takes the general union.
void StrokeOutline(const TRect& box, std::int32_t width, const std::vector<EllipseRow>& outline, const TRect& near,
                   std::vector<Span>& spans) {
  const std::int64_t dyFrom = near.Top - outline.back().y, dyTo = near.Bottom - outline.front().y;
  const Disc disc(width, dyFrom - 1, dyTo);
  const DiagonalExtras downLeft(width, -1, disc, dyFrom, dyTo), downRight(width, 1, disc, dyFrom, dyTo);
  if (IsOneChain(outline)) {
    // Every column the sides reach lies within the box grown by the pen on each side.
    const bool small = std::int64_t{box.Right} - box.Left + 2 * std::int64_t{width} + 8 < (std::int64_t{1} << 30);
    if (small) StrokeSides<std::int32_t>(box, width, disc, outline, downLeft, downRight, near, spans);
    else StrokeSides<std::int64_t>(box, width, disc, outline, downLeft, downRight, near, spans);
    return;
  }
  std::vector<Run> left, right;
  SidesOf(box, outline, left, right);
  RowSpans rows(near);
  ChainCover<std::int64_t> cover(disc, near.Top, near.Bottom);
  StrokeInRows(cover, outline, left, downLeft, downRight, rows);
  StrokeInRows(cover, outline, right, downLeft, downRight, rows);
  rows.Emit(spans);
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
  TracedRows traced;
  WideEllipseOutline(box, width, clip, spans, traced);
}

void WideEllipseOutline(const TRect& box, std::int32_t width, const TRect& clip, std::vector<Span>& spans,
                        TracedRows& traced) {
  traced = {};
  if (box.IsEmpty() || clip.IsEmpty()) return;
  width = std::max(width, 1);
  const std::int64_t reach = std::int64_t{width} / 2 + 2;
  TRect near = clip;
  near.Top = static_cast<std::int32_t>(std::max<std::int64_t>(clip.Top, box.Top - reach));
  near.Bottom = static_cast<std::int32_t>(std::min<std::int64_t>(clip.Bottom, std::int64_t{box.Bottom} + reach));
  if (near.IsEmpty()) return;
  const std::int64_t outlineFrom = std::max<std::int64_t>(near.Top - reach, box.Top);
  const std::int64_t outlineTo = std::min<std::int64_t>(near.Bottom + reach, box.Bottom);
  const std::int64_t stamps = (outlineTo - outlineFrom) * std::min<std::int64_t>(width, near.Height());
  if (stamps > kStampBudget) {
    RowSpans rows(near);
    StrokeAsRing(box, width, rows);
    rows.Emit(spans);
    return;
  }
  traced.from = outlineFrom;
  traced.to = outlineTo;
  // Rows whose runs lie further from the clip than the pen reaches paint nothing in it, and
  // may be stand-ins: traced with a pen's width and a few pixels to spare.
  const std::int64_t spare = std::int64_t{width} + 8;
  traced.rows = EllipseRowsIn(box, outlineFrom, outlineTo, near.Left - spare, near.Right + spare);
  if (!traced.rows.empty()) StrokeOutline(box, width, traced.rows, near, spans);
}

}  // namespace graphics::raster
