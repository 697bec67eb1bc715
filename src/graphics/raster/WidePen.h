#pragma once
// Lines and rectangle outlines drawn with a wide round pen, as GDI draws them with a
// geometric pen with round caps and joins: a band along each segment (WideBand.h) and a
// disc at each end or corner (WideDisc.h), merged into one region. Spans are clipped to
// clip, appended to spans, and each pixel is reported once per call; the cost is bounded by
// the clip.
#include <cstdint>
#include <vector>

#include "raster/Spans.h"
#include "graphics/Rect.h"

namespace graphics::raster {

// A line from a to b with round caps at both ends; a zero-length line is one disc.
void WideLine(TPoint a, TPoint b, std::int32_t width, const TRect& clip, std::vector<Span>& spans);

// The outline of a normalized box (right and bottom exclusive): a band centred on each edge
// of the 1-pixel outline and a disc at each corner.
void WideRectangleOutline(const TRect& box, std::int32_t width, const TRect& clip, std::vector<Span>& spans);

}  // namespace graphics::raster
