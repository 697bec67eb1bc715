#pragma once
// The seam between the canvas and the shape rasterizers (raster/Ellipse.h, raster/WidePen.h).
//
// A rasterizer reports the pixels of a shape as horizontal runs [x0, x1) on row y, already
// clipped to the clip rectangle it was given (so clip.Left <= x0 < x1 <= clip.Right and
// clip.Top <= y < clip.Bottom). Within one call, the spans of a row are disjoint and each
// pixel is reported at most once; rows may come in any order. The canvas turns each span
// into one run of pixels (a solid colour or the hatch pattern) and unites the changed
// rectangle, so a rasterizer never touches the bitmap itself.
//
// A wide pen's rasterizer gathers the pieces of its shape before it knows a single span, so
// it appends its spans to a list instead, by the same rules and without a call per span;
// its rows come in order, and each row's spans from left to right.
//
// Rasterizers take boxes and points as 32-bit values but do their arithmetic in 64 bits:
// any 32-bit input is safe, and their cost is bounded by the clip rectangle, not the shape.
#include <cstdint>
#include <functional>

#include "graphics/Region.h"

namespace graphics::raster {

using SpanSink = std::function<void(std::int32_t y, std::int32_t x0, std::int32_t x1)>;

using Span = graphics::TSpan;  // [x0, x1) on row y

}  // namespace graphics::raster
