#pragma once
// Ellipses as GDI draws them: the outline of a box's integer ellipse (see EllipseRows.h, whose
// rows give the inside and the 1-pixel outline) with a wide pen. Boxes are normalized (Left <= Right,
// Top <= Bottom, right and bottom exclusive). The canvas draws boxes of 2 pixels or less in
// either dimension as rectangles and never passes them here (they come out as the whole
// box). Spans are clipped to clip and each pixel is reported once per call; the cost is
// bounded by the clip, not the box.
#include <cstdint>
#include <vector>

#include "raster/EllipseRows.h"
#include "raster/Spans.h"
#include "graphics/Rect.h"

namespace graphics::raster {

// The outline stroked with a round pen of the given width (>= 1): a band along each segment
// of the outline polyline and a disc at each vertex, merged; appended to spans.
void WideEllipseOutline(const TRect& box, std::int32_t width, const TRect& clip, std::vector<Span>& spans);

// The rows of a box's ellipse that an outline traced: every row of the ellipse in [from, to),
// those far outside the clip's columns perhaps as stand-ins (see EllipseRowsIn).
struct TracedRows {
  std::int64_t from = 0, to = 0;
  std::vector<EllipseRow> rows;
  // Whether they hold every row of the ellipse in [yFrom, yTo).
  bool Hold(std::int64_t yFrom, std::int64_t yTo) const { return from <= yFrom && yTo <= to; }
};

// The same, handing back the rows it traced, so that the inside need not trace them again
// (for a box too large to walk, each row costs two square roots in long double).
void WideEllipseOutline(const TRect& box, std::int32_t width, const TRect& clip, std::vector<Span>& spans,
                        TracedRows& traced);

}  // namespace graphics::raster
