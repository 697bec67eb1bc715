#include "graphics/Canvas.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "raster/Clip.h"
#include "raster/Ellipse.h"
#include "raster/Line.h"
#include "raster/SpanPainter.h"
#include "raster/Spans.h"
#include "raster/WidePen.h"

namespace graphics {
namespace {

using raster::TPixels;
using raster::TSpanPainter;

struct TSpan {
  std::int32_t y, x0, x1;
};

// The pixels of one operation, gathered before any is painted so that the bitmap learns
// the exact rectangle it must make writable: the brush's spans, then the pen's on top.
struct TPaintJob {
  TRect clip;
  std::vector<TSpan> brush;
  std::vector<TSpan> pen;

  void Start(const TRect& bounds) {
    clip = bounds;
    brush.clear();
    pen.clear();
  }

  void AddRow(std::vector<TSpan>& to, std::int64_t y, std::int64_t x0, std::int64_t x1) const {
    if (y < clip.Top || y >= clip.Bottom) return;
    x0 = std::max<std::int64_t>(x0, clip.Left);
    x1 = std::min<std::int64_t>(x1, clip.Right);
    if (x0 < x1) to.push_back({static_cast<std::int32_t>(y), static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
  }

  void AddRect(std::vector<TSpan>& to, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const {
    const TRect c = raster::ClipRect(l, t, r, b, clip);
    for (std::int32_t y = c.Top; y < c.Bottom; ++y) to.push_back({y, c.Left, c.Right});
  }

  // A sink for the shape rasterizers. They clip already; the check costs one test per span
  // and keeps a wrong span from ever reaching memory.
  raster::SpanSink Sink(std::vector<TSpan>& to) const {
    return [this, &to](std::int32_t y, std::int32_t x0, std::int32_t x1) { AddRow(to, y, x0, x1); };
  }
};

TPaintJob& Job() {
  thread_local TPaintJob job;
  return job;
}

TRect Paint(TBitmap& target, const TPaintJob& job, const TSpanPainter& brush, const TSpanPainter& pen) {
  TRect extent;
  for (const auto* spans : {&job.brush, &job.pen}) {
    for (const TSpan& s : *spans) extent = extent.United({s.x0, s.y, s.x1, s.y + 1});
  }
  if (extent.IsEmpty()) return {};
  const TPixels px{target.BeginWrite(extent), target.Width()};
  TRect painted;
  const auto paint = [&](const std::vector<TSpan>& spans, const TSpanPainter& painter) {
    for (const TSpan& s : spans) {
      const auto columns = painter.Paint(px, s.y, s.x0, s.x1);
      if (columns.first < columns.last) painted = painted.United({columns.first, s.y, columns.last, s.y + 1});
    }
  };
  paint(job.brush, brush);
  paint(job.pen, pen);
  return painted;
}

// Whether a shape in box, grown by the pen width on every side, can touch the clip.
bool Reaches(const TRect& box, std::int64_t penWidth, const TRect& clip) {
  return !raster::ClipRect(std::int64_t{box.Left} - penWidth, std::int64_t{box.Top} - penWidth,
                           std::int64_t{box.Right} + penWidth, std::int64_t{box.Bottom} + penWidth, clip)
              .IsEmpty();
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
  if (Pen.Width() > 1) {
    TPaintJob& job = Job();
    job.Start(clip);
    if (Reaches(raster::Normalized(from.X, from.Y, to.X, to.Y), Pen.Width(), clip)) {
      raster::WideLine(from, to, Pen.Width(), clip, job.Sink(job.pen));
    }
    return Changed(Paint(target_, job, TSpanPainter::Solid(0), TSpanPainter::Solid(ColorToPixel(Pen.Color()))));
  }
  const raster::TLineWalk walk = raster::ClipLine(from, to, clip);
  if (walk.count == 0) return {};
  raster::PlotLine(walk, {target_.BeginWrite(walk.bounds), target_.Width()}, ColorToPixel(Pen.Color()));
  return Changed(walk.bounds);
}

TRect TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return Changed(DrawRectangle(raster::Normalized(x1, y1, x2, y2)));
}

TRect TCanvas::DrawRectangle(const TRect& box) {
  const TRect clip = target_.BoundsRect();
  const std::int64_t w = Pen.Width();
  if (box.IsEmpty() || !Reaches(box, w, clip)) return {};
  const TSpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  TPaintJob& job = Job();
  job.Start(clip);
  const std::int64_t l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
  // The pen's band on each edge runs from c - w/2 to c - w/2 + w - 1 around the 1-pixel
  // outline c, so the inside is what lies between the bands.
  if (!brush.PaintsNothing()) job.AddRect(job.brush, l + w - w / 2, t + w - w / 2, r - 1 - w / 2, b - 1 - w / 2);
  if (w == 1) {
    // GDI strokes the outline as a closed polyline through the four corner pixels; for a
    // 1 x 1 box all four are one point and every segment is empty, so nothing is drawn.
    if (r - l == 1 && b - t == 1) return {};
    job.AddRow(job.pen, t, l, r);
    if (b - 1 > t) job.AddRow(job.pen, b - 1, l, r);
    const TRect sides = raster::ClipRect(l, t + 1, r, b - 1, clip);
    for (std::int32_t y = sides.Top; y < sides.Bottom; ++y) {
      job.AddRow(job.pen, y, l, l + 1);
      if (r - 1 > l) job.AddRow(job.pen, y, r - 1, r);
    }
  } else {
    raster::WideRectangleOutline(box, Pen.Width(), clip, job.Sink(job.pen));
  }
  return Paint(target_, job, brush, TSpanPainter::Solid(ColorToPixel(Pen.Color())));
}

TRect TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const TRect box = raster::Normalized(x1, y1, x2, y2);
  // GDI draws an ellipse whose box is 2 pixels or less across as that box's rectangle.
  if (box.Width() <= 2 || box.Height() <= 2) return Changed(DrawRectangle(box));
  const TRect clip = target_.BoundsRect();
  if (!Reaches(box, Pen.Width(), clip)) return {};
  const TSpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  TPaintJob& job = Job();
  job.Start(clip);
  // The inside, outline pixels included, goes first; the pen paints over it.
  if (!brush.PaintsNothing()) raster::EllipseInside(box, clip, job.Sink(job.brush));
  if (Pen.Width() == 1) {
    raster::EllipseOutline(box, clip, job.Sink(job.pen));
  } else {
    raster::WideEllipseOutline(box, Pen.Width(), clip, job.Sink(job.pen));
  }
  return Changed(Paint(target_, job, brush, TSpanPainter::Solid(ColorToPixel(Pen.Color()))));
}

// GDI's FillRect is a PatBlt of width right - left and height bottom - top, and PatBlt
// runs a negative extent the other way from the start, excluding the end as ever: reversed
// corners fill (right, left] x (bottom, top], one pixel over from the ordered rectangle.
// GDI computes start + 1 in 32 bits, so a reversed extent that starts at INT32_MAX wraps
// round and fills nothing (observed through the differential test).
TRect TCanvas::FillRect(const TRect& r) {
  const TSpanPainter brush(ColorToPixel(Brush.Color()), Brush.Style());
  if (r.Left == r.Right || r.Top == r.Bottom || brush.PaintsNothing()) return {};
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  if ((r.Right < r.Left && r.Left == kMax) || (r.Bottom < r.Top && r.Top == kMax)) return {};
  const auto from = [](std::int64_t start, std::int64_t end) { return start < end ? start : end + 1; };
  const auto to = [](std::int64_t start, std::int64_t end) { return start < end ? end : start + 1; };
  TPaintJob& job = Job();
  job.Start(target_.BoundsRect());
  job.AddRect(job.brush, from(r.Left, r.Right), from(r.Top, r.Bottom), to(r.Left, r.Right), to(r.Top, r.Bottom));
  return Changed(Paint(target_, job, brush, brush));
}

TRect TCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source) {
  if (source.Empty()) return {};
  return Changed(target_.CopyFrom(source, x, y));
}

}  // namespace graphics
