#include "graphics/Canvas.h"

#include <algorithm>
#include <limits>

#include "raster/Clip.h"
#include "raster/Ellipse.h"
#include "raster/Line.h"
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

// Where one operation paints: a rectangle of the bitmap claimed for writing before the
// first span, large enough for the whole shape, and the extent of the pixels painted in it.
// Every span is kept inside the claimed rectangle (one test per span, none per pixel), so
// the bitmap's record of what changed always holds what was written.
class SpanTarget {
 public:
  SpanTarget(TBitmap& bitmap, const TRect& claim)
      : claim_(claim), px_{claim.IsEmpty() ? nullptr : bitmap.BeginWrite(claim), bitmap.Width()} {}

  void Row(const SpanPainter& painter, std::int64_t y, std::int64_t x0, std::int64_t x1) {
    if (y < claim_.Top || y >= claim_.Bottom) return;
    x0 = std::max<std::int64_t>(x0, claim_.Left);
    x1 = std::min<std::int64_t>(x1, claim_.Right);
    if (x0 >= x1) return;
    const auto row = static_cast<std::int32_t>(y);
    const auto columns = painter.Paint(px_, row, static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1));
    if (columns.first < columns.last) painted_.Add(row, columns.first, columns.last);
  }

  void Rect(const SpanPainter& painter, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    const TRect c = raster::ClipRect(l, t, r, b, claim_);
    for (std::int32_t y = c.Top; y < c.Bottom; ++y) Row(painter, y, c.Left, c.Right);
  }

  // A sink for the shape rasterizers, painting each span as it comes.
  raster::SpanSink Sink(const SpanPainter& painter) {
    return [this, &painter](std::int32_t y, std::int32_t x0, std::int32_t x1) { Row(painter, y, x0, x1); };
  }

  bool Empty() const { return claim_.IsEmpty(); }
  TRect Painted() const { return painted_.Rect(); }

 private:
  TRect claim_;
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

}  // namespace

TRect TCanvas::Changed(const TRect& r) {
  if (!r.IsEmpty() && OnChange) OnChange(r);
  return r;
}

TRect TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = penPos_, to{x, y};
  penPos_ = to;
  const TRect clip = target_.BoundsRect();
  const SpanPainter pen = SpanPainter::Solid(ColorToPixel(Pen.Color()));
  if (Pen.Width() > 1) {
    SpanTarget paint(target_, Reach(raster::Normalized(from.X, from.Y, to.X, to.Y), Pen.Width(), clip));
    if (paint.Empty()) return {};
    raster::WideLine(from, to, Pen.Width(), clip, paint.Sink(pen));
    return Changed(paint.Painted());
  }
  const raster::LineWalk walk = raster::ClipLine(from, to, clip);
  if (walk.count == 0) return {};
  raster::PlotLine(walk, {target_.BeginWrite(walk.bounds), target_.Width()}, ColorToPixel(Pen.Color()));
  return Changed(walk.bounds);
}

TRect TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return Changed(DrawRectangle(raster::Normalized(x1, y1, x2, y2)));
}

TRect TCanvas::DrawRectangle(const TRect& box) {
  const std::int64_t w = Pen.Width();
  const std::int64_t l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
  // GDI strokes a 1-pixel outline as a closed polyline through the four corner pixels; for
  // a 1 x 1 box all four are one point and every segment is empty, so nothing is drawn.
  if (box.IsEmpty() || (w == 1 && r - l == 1 && b - t == 1)) return {};
  SpanTarget paint(target_, Reach(box, w, target_.BoundsRect()));
  if (paint.Empty()) return {};
  const SpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  const SpanPainter pen = SpanPainter::Solid(ColorToPixel(Pen.Color()));
  // The pen's band on each edge runs from c - w/2 to c - w/2 + w - 1 around the 1-pixel
  // outline c, so the inside is what lies between the bands.
  if (!brush.PaintsNothing()) paint.Rect(brush, l + w - w / 2, t + w - w / 2, r - 1 - w / 2, b - 1 - w / 2);
  if (w > 1) {
    raster::WideRectangleOutline(box, Pen.Width(), target_.BoundsRect(), paint.Sink(pen));
  } else {
    paint.Rect(pen, l, t, r, t + 1);
    if (b - 1 > t) paint.Rect(pen, l, b - 1, r, b);
    paint.Rect(pen, l, t + 1, l + 1, b - 1);
    if (r - 1 > l) paint.Rect(pen, r - 1, t + 1, r, b - 1);
  }
  return paint.Painted();
}

TRect TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const TRect box = raster::Normalized(x1, y1, x2, y2);
  // GDI draws an ellipse whose box is 2 pixels or less across as that box's rectangle.
  if (box.Width() <= 2 || box.Height() <= 2) return Changed(DrawRectangle(box));
  const TRect clip = target_.BoundsRect();
  SpanTarget paint(target_, Reach(box, Pen.Width(), clip));
  if (paint.Empty()) return {};
  const SpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  const SpanPainter pen = SpanPainter::Solid(ColorToPixel(Pen.Color()));
  // The inside, outline pixels included, goes first; the pen paints over it.
  if (!brush.PaintsNothing()) raster::EllipseInside(box, clip, paint.Sink(brush));
  if (Pen.Width() == 1) {
    raster::EllipseOutline(box, clip, paint.Sink(pen));
  } else {
    raster::WideEllipseOutline(box, Pen.Width(), clip, paint.Sink(pen));
  }
  return Changed(paint.Painted());
}

// GDI's FillRect is a PatBlt of width right - left and height bottom - top, and PatBlt
// runs a negative extent the other way from the start, excluding the end as ever: reversed
// corners fill (right, left] x (bottom, top], one pixel over from the ordered rectangle.
// GDI computes start + 1 in 32 bits, so a reversed extent that starts at INT32_MAX wraps
// round and fills nothing (observed through the differential test).
TRect TCanvas::FillRect(const TRect& r) {
  const SpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  if (r.Left == r.Right || r.Top == r.Bottom || brush.PaintsNothing()) return {};
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  if ((r.Right < r.Left && r.Left == kMax) || (r.Bottom < r.Top && r.Top == kMax)) return {};
  const auto from = [](std::int64_t start, std::int64_t end) { return start < end ? start : end + 1; };
  const auto to = [](std::int64_t start, std::int64_t end) { return start < end ? end : start + 1; };
  const TRect area = raster::ClipRect(from(r.Left, r.Right), from(r.Top, r.Bottom), to(r.Left, r.Right),
                                      to(r.Top, r.Bottom), target_.BoundsRect());
  SpanTarget paint(target_, area);
  paint.Rect(brush, area.Left, area.Top, area.Right, area.Bottom);
  return Changed(paint.Painted());
}

TRect TCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source) {
  if (source.Empty()) return {};
  return Changed(target_.CopyFrom(source, x, y));
}

}  // namespace graphics
