#pragma once
// Rectangles computed in 64 bits and brought back into a clip rectangle.
#include <algorithm>
#include <cstdint>

#include "graphics/Rect.h"

namespace graphics::raster {

// [l, r) x [t, b), intersected with clip; empty when they do not meet. The bounds may lie
// anywhere in 64 bits, so callers can compute them from 32-bit input without overflow.
inline TRect ClipRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, const TRect& clip) {
  l = std::max<std::int64_t>(l, clip.Left);
  t = std::max<std::int64_t>(t, clip.Top);
  r = std::min<std::int64_t>(r, clip.Right);
  b = std::min<std::int64_t>(b, clip.Bottom);
  if (l >= r || t >= b) return {};
  return {static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(r),
          static_cast<std::int32_t>(b)};
}

// The box with corners (x1, y1) and (x2, y2) in either order, right and bottom exclusive.
inline TRect Normalized(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace graphics::raster
