#pragma once
// The ellipse's rows reported span by span, as the canvas paints them: the definition that
// the tests hold the canvas's own ways (and the wide pen's inside) to.
#include <algorithm>
#include <cstdint>

#include "SpanTest.h"
#include "raster/EllipseRows.h"

namespace graphics::raster::spantest {

inline void EmitClipped(const TRect& clip, std::int64_t y, std::int64_t x0, std::int64_t x1, const SpanSink& sink) {
  x0 = std::max<std::int64_t>(x0, clip.Left);
  x1 = std::min<std::int64_t>(x1, clip.Right);
  if (x0 < x1) sink(static_cast<std::int32_t>(y), static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1));
}

// The inside as the canvas paints it: a span per row of the ellipse, from its left outline
// pixel to its right one, both included.
inline void EllipseInside(const TRect& box, const TRect& clip, const SpanSink& sink) {
  if (box.IsEmpty() || clip.IsEmpty()) return;
  for (const EllipseRow& row : EllipseRowsIn(box, clip.Top, clip.Bottom, clip.Left, clip.Right))
    EmitClipped(clip, row.y, row.outer, RightEnd(box, row), sink);
}

// The 1-pixel outline as the canvas paints it: each row's runs.
inline void EllipseOutline(const TRect& box, const TRect& clip, const SpanSink& sink) {
  if (box.IsEmpty() || clip.IsEmpty()) return;
  for (const EllipseRow& row : EllipseRowsIn(box, clip.Top, clip.Bottom, clip.Left, clip.Right)) {
    const EllipseRowRuns runs = RunsOf(box, row);
    EmitClipped(clip, row.y, runs.left.x0, runs.left.x1, sink);
    if (runs.right.x0 < runs.right.x1) EmitClipped(clip, row.y, runs.right.x0, runs.right.x1, sink);
  }
}

}  // namespace graphics::raster::spantest
