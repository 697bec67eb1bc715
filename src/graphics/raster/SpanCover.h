#pragma once
// The few rectangles that hold a shape's spans or a line's pixels, for the changed region of
// an outline: bands of rows, each with one rectangle for the runs at the left of its rows and
// one for the rest, so an outline as large as the picture claims a small part of it.
#include <cstdint>
#include <span>

#include "graphics/Region.h"
#include "raster/Line.h"
#include "raster/Spans.h"

namespace graphics::raster {

// Spans sorted by row, and within a row from left to right.
TRegion CoverSpans(std::span<const Span> spans);

// The pixels of a walk from ClipLine, in pieces along it.
TRegion CoverLine(const LineWalk& walk);

}  // namespace graphics::raster
