// A check of GDI's own output: no shape may change a pixel outside its reach
// (its bounding box grown by the pen width). Wine's ellipses sometimes do: the
// brush's span on the top or bottom row of a tall ellipse runs on far past it,
// varying from run to run with what the process drew before. A picture with
// such pixels is no reference.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Script.h"

namespace gdiref {

struct Reach {
  int64_t left, top, right, bottom;  // inclusive
};

// Where `op` may draw, given the pen position before it; nothing for operations
// that may change any pixel (fills, restores) or none (settings).
std::optional<Reach> ReachOf(const Op& op, int64_t penX, int64_t penY, int penWidth);

// True when `before` and `after` (rows of `width` pixels) differ somewhere outside `reach`.
bool ChangedOutside(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, int width,
                    const Reach& reach);

}  // namespace gdiref
