#include "graphics/Canvas.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "raster/Clip.h"
#include "raster/Ellipse.h"
#include "raster/EllipseRows.h"
#include "raster/Line.h"
#include "raster/SpanCover.h"
#include "raster/SpanPainter.h"
#include "raster/Spans.h"
#include "raster/WidePen.h"

namespace graphics {
namespace {

using raster::PixelGrid;
using raster::SpanPainter;

// The bounding box of spans, kept as plain minima and maxima.
struct Extent {
  std::int32_t left = std::numeric_limits<std::int32_t>::max(), top = std::numeric_limits<std::int32_t>::max();
  std::int32_t right = std::numeric_limits<std::int32_t>::min(), bottom = std::numeric_limits<std::int32_t>::min();

  void Add(std::int32_t y, std::int32_t x0, std::int32_t x1) {
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  TRect Rect() const { return left < right ? TRect{left, top, right, bottom + 1} : TRect{}; }
};

// Where one operation paints: a rectangle of the bitmap that every span is kept inside (one
// test per span, none per pixel), the parts of it recorded as changed before the first span,
// and the extent of the pixels painted. The parts are the whole rectangle unless the caller
// knows a smaller cover of the shape (an outline); either way the bitmap's record of what
// changed holds what is written.
class SpanTarget {
 public:
  SpanTarget(TBitmap& bitmap, const TRect& claim) : SpanTarget(bitmap, claim, TRegion(claim)) {}
  SpanTarget(TBitmap& bitmap, const TRect& claim, const TRegion& parts)
      : claim_(claim),
        parts_(parts.Intersected(claim)),
        px_{claim.IsEmpty() ? nullptr : bitmap.BeginWrite(parts_), bitmap.Width()} {}
  // An outline that paints only spans: the bitmap remembers them, so that the snapshot put
  // back over it copies them alone.
  SpanTarget(TBitmap& bitmap, const TRect& claim, std::span<const raster::Span> spans)
      : claim_(claim),
        parts_(raster::CoverSpans(spans).Intersected(claim)),
        px_{claim.IsEmpty() ? nullptr : bitmap.BeginWrite(parts_, spans), bitmap.Width()} {}

  void Row(const SpanPainter& painter, std::int64_t y, std::int64_t x0, std::int64_t x1) {
    Batch([&](const auto& row) { row(painter, y, x0, x1); });
  }

  // Paints many spans: each(row) calls row(painter, y, x0, x1) for every one. Meanwhile the
  // clip, the pixels and the extent are kept in locals, where the pixel stores cannot reach
  // them, so a span costs its pixels and a few compares.
  template <class Each>
  void Batch(Each&& each) {
    const TRect claim = claim_;
    const PixelGrid px = px_;
    // The extent's sides as four separate values: kept together in one struct, the compiler
    // packs them into a vector register and back at every span, and each span then waits
    // for the store of the last one (a third of a thin ellipse's time).
    std::int32_t left = painted_.left, top = painted_.top, right = painted_.right, bottom = painted_.bottom;
    each([&](const SpanPainter& painter, std::int64_t y, std::int64_t x0, std::int64_t x1) {
      if (y < claim.Top || y >= claim.Bottom) return;
      x0 = std::max<std::int64_t>(x0, claim.Left);
      x1 = std::min<std::int64_t>(x1, claim.Right);
      if (x0 >= x1) return;
      const auto row = static_cast<std::int32_t>(y);
      const auto columns = painter.Paint(px, row, static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1));
      if (columns.first < columns.last) {
        left = std::min(left, columns.first);
        right = std::max(right, columns.last);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
    });
    painted_ = {left, top, right, bottom};
  }

  void Rect(const SpanPainter& painter, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    const TRect c = raster::ClipRect(l, t, r, b, claim_);
    if (c.IsEmpty()) return;
    if (!painter.Solid()) {  // a hatch paints some columns of some rows: each row tells which
      for (std::int32_t y = c.Top; y < c.Bottom; ++y) Row(painter, y, c.Left, c.Right);
      return;
    }
    if (c.Left == 0 && c.Right == px_.stride) {  // whole rows: one run
      painter.PaintRows(px_, c.Top, c.Bottom);
    } else {
      for (std::int32_t y = c.Top; y < c.Bottom; ++y) painter.Paint(px_, y, c.Left, c.Right);
    }
    painted_.Add(c.Top, c.Left, c.Right);
    painted_.Add(c.Bottom - 1, c.Left, c.Right);
  }

  void Spans(const SpanPainter& painter, std::span<const raster::Span> spans) {
    Batch([&](const auto& row) {
      for (const raster::Span& s : spans) row(painter, s.y, s.x0, s.x1);
    });
  }

  bool Empty() const { return claim_.IsEmpty(); }
  TRect Painted() const { return painted_.Rect(); }
  // What changed: the parts, each cut down to the pixels painted.
  TRegion Changed() const { return parts_.Intersected(Painted()); }

 private:
  TRect claim_;
  TRegion parts_;
  PixelGrid px_;
  Extent painted_;
};

// The part of the clip that a shape in box can reach with a pen of the given width: the box
// itself for a 1-pixel pen; a wide pen reaches about w/2 beyond it, and a margin of w keeps
// every pixel of it however the rasterizer rounds.
TRect Reach(const TRect& box, std::int64_t penWidth, const TRect& clip) {
  const std::int64_t margin = penWidth > 1 ? penWidth : 0;
  return raster::ClipRect(std::int64_t{box.Left} - margin, std::int64_t{box.Top} - margin,
                          std::int64_t{box.Right} + margin, std::int64_t{box.Bottom} + margin, clip);
}

// The four sides of what a pen of the given width can paint along the edges of box: the
// reach of the box less the inside beyond the pen's reach, when nothing fills the inside.
TRegion OutlineSides(const TRect& box, std::int64_t penWidth, const TRect& clip) {
  const std::int64_t margin = penWidth > 1 ? penWidth : 1;
  const std::int64_t l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
  const std::int64_t outL = l - margin + 1, outT = t - margin + 1, outR = r + margin - 1, outB = b + margin - 1;
  const std::int64_t inL = l + margin, inT = t + margin, inR = r - margin, inB = b - margin;
  if (inL >= inR || inT >= inB) return Reach(box, penWidth, clip);
  TRegion sides;
  sides.Add(raster::ClipRect(outL, outT, outR, inT, clip));
  sides.Add(raster::ClipRect(outL, inB, outR, outB, clip));
  sides.Add(raster::ClipRect(outL, inT, inL, inB, clip));
  sides.Add(raster::ClipRect(inR, inT, outR, inB, clip));
  return sides;
}

// The list a wide pen reports its spans into, or an outline's runs are gathered into, before
// they are painted in one batch (and their cover can be claimed first); kept between
// operations so that an outline allocates nothing once the list has grown.
std::vector<raster::Span>& GatheredSpans() {
  thread_local std::vector<raster::Span> spans;
  spans.clear();
  return spans;
}

// A run of the ellipse's box, which lies in 32 bits as the box does.
raster::Span ToSpan(std::int64_t y, raster::EllipseRowRuns::Run run) {
  return {static_cast<std::int32_t>(y), static_cast<std::int32_t>(run.x0), static_cast<std::int32_t>(run.x1)};
}

}  // namespace

TRect TCanvas::Changed(const TRegion& parts) {
  if (OnChange) {
    for (const TRect& r : parts) OnChange(r);
  }
  return parts.Bounds();
}

TRect TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = penPos_, to{x, y};
  penPos_ = to;
  const TRect clip = target_.BoundsRect();
  const SpanPainter pen = SpanPainter::Solid(ColorToPixel(Pen.Color()));
  if (Pen.Width() > 1) {
    std::vector<raster::Span>& spans = GatheredSpans();
    raster::WideLine(from, to, Pen.Width(), clip, spans);
    const TRect claim = Reach(raster::Normalized(from.X, from.Y, to.X, to.Y), Pen.Width(), clip);
    if (spans.empty() || claim.IsEmpty()) return {};
    SpanTarget paint(target_, claim, spans);
    paint.Spans(pen, spans);
    return Changed(paint.Changed());
  }
  const raster::LineWalk walk = raster::ClipLine(from, to, clip);
  if (walk.count == 0) return {};
  const TRegion parts = raster::CoverLine(walk);
  raster::PlotLine(walk, {target_.BeginWrite(parts), target_.Width()}, ColorToPixel(Pen.Color()));
  return Changed(parts);
}

TRect TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return Changed(DrawRectangle(raster::Normalized(x1, y1, x2, y2)));
}

TRegion TCanvas::DrawRectangle(const TRect& box) {
  const std::int64_t w = Pen.Width();
  const std::int64_t l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
  // GDI strokes a 1-pixel outline as a closed polyline through the four corner pixels; for
  // a 1 x 1 box all four are one point and every segment is empty, so nothing is drawn.
  if (box.IsEmpty() || (w == 1 && r - l == 1 && b - t == 1)) return {};
  const TRect clip = target_.BoundsRect();
  const SpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  const TRect claim = Reach(box, w, clip);
  SpanTarget paint(target_, claim, brush.PaintsNothing() ? OutlineSides(box, w, clip) : TRegion(claim));
  if (paint.Empty()) return {};
  const SpanPainter pen = SpanPainter::Solid(ColorToPixel(Pen.Color()));
  // The pen's band on each edge runs from c - w/2 to c - w/2 + w - 1 around the 1-pixel
  // outline c, so the inside is what lies between the bands.
  if (!brush.PaintsNothing()) paint.Rect(brush, l + w - w / 2, t + w - w / 2, r - 1 - w / 2, b - 1 - w / 2);
  if (w > 1) {
    std::vector<raster::Span>& spans = GatheredSpans();
    raster::WideRectangleOutline(box, Pen.Width(), clip, spans);
    paint.Spans(pen, spans);
  } else {
    paint.Rect(pen, l, t, r, t + 1);
    if (b - 1 > t) paint.Rect(pen, l, b - 1, r, b);
    paint.Rect(pen, l, t + 1, l + 1, b - 1);
    if (r - 1 > l) paint.Rect(pen, r - 1, t + 1, r, b - 1);
  }
  return paint.Changed();
}

TRect TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const TRect box = raster::Normalized(x1, y1, x2, y2);
  // GDI draws an ellipse whose box is 2 pixels or less across as that box's rectangle.
  if (box.Width() <= 2 || box.Height() <= 2) return Changed(DrawRectangle(box));
  const TRect clip = target_.BoundsRect();
  const TRect claim = Reach(box, Pen.Width(), clip);
  if (claim.IsEmpty()) return {};
  const SpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  const SpanPainter pen = SpanPainter::Solid(ColorToPixel(Pen.Color()));
  if (Pen.Width() == 1) return Changed(DrawThinEllipse(box, claim, brush, pen));
  // The inside, outline pixels included, goes first; the pen paints over it.
  if (!brush.PaintsNothing()) {
    // The outline is traced first: the rows of the ellipse it went through are the inside's
    // too, for all the rows of the clip but where the pen covers too much to trace them.
    std::vector<raster::Span>& spans = GatheredSpans();
    raster::TracedRows traced;
    raster::WideEllipseOutline(box, Pen.Width(), clip, spans, traced);
    if (!traced.Hold(std::max(clip.Top, box.Top), std::min(clip.Bottom, box.Bottom)))
      traced.rows = raster::EllipseRowsIn(box, clip.Top, clip.Bottom, clip.Left, clip.Right);
    SpanTarget paint(target_, claim);
    paint.Batch([&](const auto& span) {  // rows beyond the clip are cut off here
      for (const raster::EllipseRow& row : traced.rows) span(brush, row.y, row.outer, raster::RightEnd(box, row));
    });
    paint.Spans(pen, spans);
    return Changed(paint.Changed());
  }
  std::vector<raster::Span>& spans = GatheredSpans();
  raster::WideEllipseOutline(box, Pen.Width(), clip, spans);
  SpanTarget paint(target_, claim, spans);
  paint.Spans(pen, spans);
  return Changed(paint.Changed());
}

// A 1-pixel outline: each row of the ellipse computed once and painted straight away, the
// inside first and the outline's runs over it.
TRegion TCanvas::DrawThinEllipse(const TRect& box, const TRect& claim, const raster::SpanPainter& brush,
                                 const raster::SpanPainter& pen) {
  const std::vector<raster::EllipseRow> rows = raster::EllipseRowsIn(box, claim.Top, claim.Bottom, claim.Left, claim.Right);
  if (brush.PaintsNothing()) {  // the outline's runs, gathered for their cover, are painted as they are
    std::vector<raster::Span>& spans = GatheredSpans();
    for (const raster::EllipseRow& row : rows) {
      const raster::EllipseRowRuns runs = raster::RunsOf(box, row);
      spans.push_back(ToSpan(row.y, runs.left));
      if (runs.right.x0 < runs.right.x1) spans.push_back(ToSpan(row.y, runs.right));
    }
    SpanTarget paint(target_, claim, spans);
    paint.Spans(pen, spans);
    return paint.Changed();
  }
  SpanTarget paint(target_, claim);
  paint.Batch([&](const auto& span) {
    for (const raster::EllipseRow& row : rows) {
      const raster::EllipseRowRuns runs = raster::RunsOf(box, row);
      span(brush, row.y, runs.left.x0, raster::RightEnd(box, row));
      span(pen, row.y, runs.left.x0, runs.left.x1);
      if (runs.right.x0 < runs.right.x1) span(pen, row.y, runs.right.x0, runs.right.x1);
    }
  });
  return paint.Changed();
}

// GDI's FillRect is a PatBlt of width right - left and height bottom - top, and PatBlt
// runs a negative extent the other way from the start, excluding the end as ever: reversed
// corners fill (right, left] x (bottom, top], one pixel over from the ordered rectangle.
// GDI computes start + 1 in 32 bits, so a reversed extent that starts at INT32_MAX wraps
// round and fills nothing (observed through the differential test).
TRect TCanvas::FillRect(const TRect& r) {
  const Pixel color = ColorToPixel(Brush.Color());
  const SpanPainter brush(color, Brush.Style());
  if (r.Left == r.Right || r.Top == r.Bottom || brush.PaintsNothing()) return {};
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  if ((r.Right < r.Left && r.Left == kMax) || (r.Bottom < r.Top && r.Top == kMax)) return {};
  const auto from = [](std::int64_t start, std::int64_t end) { return start < end ? start : end + 1; };
  const auto to = [](std::int64_t start, std::int64_t end) { return start < end ? end : start + 1; };
  const TRect area = raster::ClipRect(from(r.Left, r.Right), from(r.Top, r.Bottom), to(r.Left, r.Right),
                                      to(r.Top, r.Bottom), target_.BoundsRect());
  // Black over a picture that is still all black writes nothing: a new picture's memory is
  // not touched before something is drawn on it (the window's start-up fill is such).
  if (brush.Solid() && color == 0 && target_.Blank() && !area.IsEmpty())
    return Changed(TRegion(area));
  SpanTarget paint(target_, area);
  paint.Rect(brush, area.Left, area.Top, area.Right, area.Bottom);
  return Changed(paint.Changed());
}

TRect TCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source) {
  if (source.Empty()) return {};
  return Changed(target_.CopyFrom(source, x, y));
}

}  // namespace graphics
