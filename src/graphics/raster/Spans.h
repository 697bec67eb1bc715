#pragma once
// The seam between the canvas and the shape rasterizers (raster/Ellipse.h, raster/WidePen.h).
//
// A rasterizer appends the pixels of a shape to a list as horizontal runs [x0, x1) on row y,
// already clipped to the clip rectangle it was given (so clip.Left <= x0 < x1 <= clip.Right
// and clip.Top <= y < clip.Bottom). Within one call, the spans of a row are disjoint, each
// pixel is given at most once, rows come in order and each row's spans from left to right.
// The canvas turns each span into one run of pixels (a solid colour or the hatch pattern)
// and unites the changed rectangle, so a rasterizer never touches the bitmap itself. (The
// ellipse's inside and its 1-pixel outline are its rows, raster/EllipseRows.h, which the
// canvas paints as they are.)
//
// Rasterizers take boxes and points as 32-bit values but do their arithmetic in 64 bits:
// any 32-bit input is safe, and their cost is bounded by the clip rectangle, not the shape.
#include <cstdint>

#include "graphics/Region.h"

namespace graphics::raster {

using Span = graphics::TSpan;  // [x0, x1) on row y

}  // namespace graphics::raster
