#pragma once
// GDI's 1-pixel line (cosmetic pen, LineTo): Bresenham with integer error, the start point
// drawn and the end point left out, clipped without changing a pixel of the unclipped line.
#include <cstdint>

#include "graphics/Color.h"
#include "graphics/Rect.h"
#include "raster/SpanPainter.h"

namespace graphics::raster {

// The part of a line that lies inside a clip rectangle, ready to plot: the first pixel
// inside, the number of pixels, and the Bresenham state at that pixel. Every pixel of the
// walk lies inside the clip, so plotting needs no test.
struct LineWalk {
  std::int32_t x = 0, y = 0;  // first pixel
  std::int64_t count = 0;     // pixels; 0: nothing to draw
  bool xMajor = true;
  std::int32_t stepX = 1, stepY = 1;  // direction on each axis, +1 or -1
  std::int64_t error = 0;             // Bresenham error before the test at the first pixel
  std::int64_t minor2 = 0, major2 = 0;  // 2 * |d minor|, 2 * |d major|
  std::int32_t bias = 0;              // the minor coordinate steps when error + bias > 0
  TRect bounds;                       // the pixels drawn

  // Pixel i of the walk lies i steps along the major axis and (StepBase() + i * minor2) / major2
  // steps along the minor one (the error tests it passed); 0 <= StepBase() < major2.
  std::int64_t StepBase() const { return error + bias - 1 + major2 - minor2; }
};

// The pixels of the line from a to b (b left out) that lie inside clip.
LineWalk ClipLine(TPoint a, TPoint b, const TRect& clip);

// Plots a walk from ClipLine into pixels whose bounds contain the clip it was made with.
void PlotLine(const LineWalk& walk, PixelGrid px, Pixel color);

// The ideal line's minor offset at major step j: floor((2 * minor * j + c) / (2 * major)),
// c = major - 1 without bias and major with it; exact for all 32-bit inputs.
std::int64_t MinorOffset(std::uint64_t j, std::uint64_t minor, std::uint64_t major, std::int32_t bias);

}  // namespace graphics::raster
