#pragma once
// Helpers for pixel tests: the pixels of a bitmap that differ from a background, as points
// or as a picture of characters, and GDI's line as docs/pixel-rules.md states it.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace graphics::test {

using Points = std::set<std::pair<std::int64_t, std::int64_t>>;  // (x, y)

inline Points PixelsOf(const TBitmap& b, Pixel value) {
  Points points;
  for (std::int32_t y = 0; y < b.Height(); ++y) {
    for (std::int32_t x = 0; x < b.Width(); ++x) {
      if (b.PixelAt(x, y) == value) points.insert({x, y});
    }
  }
  return points;
}

// Rows of the bitmap, one character per pixel: '.' for background, 'P' for pen, 'B' for brush,
// '?' for anything else.
inline std::vector<std::string> Art(const TBitmap& b, Pixel background, Pixel pen, Pixel brush = 0xFFFFFFFF) {
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < b.Height(); ++y) {
    std::string row;
    for (std::int32_t x = 0; x < b.Width(); ++x) {
      const Pixel p = b.PixelAt(x, y);
      row += p == background ? '.' : p == pen ? 'P' : p == brush ? 'B' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The bounding box of the pixels where two bitmaps of one size differ.
inline TRect Difference(const TBitmap& a, const TBitmap& b) {
  TRect r;
  for (std::int32_t y = 0; y < a.Height(); ++y) {
    for (std::int32_t x = 0; x < a.Width(); ++x) {
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) r = r.United({x, y, x + 1, y + 1});
    }
  }
  return r;
}

// The first pixel that differs between a and b (same size) and lies outside every
// rectangle of covered, if any.
inline std::optional<TPoint> ChangeOutside(const TBitmap& a, const TBitmap& b, const TRegion& covered) {
  for (std::int32_t y = 0; y < a.Height(); ++y)
    for (std::int32_t x = 0; x < a.Width(); ++x)
      if (a.PixelAt(x, y) != b.PixelAt(x, y) && !covered.Contains(x, y)) return TPoint{x, y};
  return std::nullopt;
}

inline bool SamePixels(const TBitmap& a, const TBitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && Difference(a, b).IsEmpty();
}

// GDI's 1-pixel line, unclipped, written straight from docs/pixel-rules.md: Bresenham with the
// error starting at 2 dminor - dmajor, the minor coordinate stepping when error + bias > 0,
// bias 1 in octants 3, 5, 6 and 8; |dmajor| pixels, the end point left out.
inline std::vector<std::pair<std::int64_t, std::int64_t>> GdiLine(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                                                 std::int64_t y2) {
  const std::int64_t dx = x2 - x1, dy = y2 - y1;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx > ady;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int octant;  // 1..8 clockwise from +x, y down
  if (dx > 0 && dy >= 0) octant = xMajor ? 1 : 2;
  else if (dx <= 0 && dy > 0) octant = xMajor ? 4 : 3;
  else if (dx < 0 && dy <= 0) octant = xMajor ? 5 : 6;
  else octant = xMajor ? 8 : 7;
  const int bias = (octant == 3 || octant == 5 || octant == 6 || octant == 8) ? 1 : 0;
  const std::int64_t dmajor = xMajor ? adx : ady, dminor = xMajor ? ady : adx;
  std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
  std::int64_t x = x1, y = y1, error = 2 * dminor - dmajor;
  for (std::int64_t i = 0; i < dmajor; ++i) {
    pixels.push_back({x, y});
    if (error + bias > 0) {
      if (xMajor) y += sy; else x += sx;
      error -= 2 * dmajor;
    }
    error += 2 * dminor;
    if (xMajor) x += sx; else y += sy;
  }
  return pixels;
}

// A bitmap of the given size filled with one value.
inline TBitmap Filled(std::int32_t w, std::int32_t h, Pixel value) {
  TBitmap b(w, h);
  Pixel* p = b.BeginWrite(b.BoundsRect());
  for (std::int64_t i = 0; i < std::int64_t{w} * h; ++i) p[i] = value;
  return b;
}

}  // namespace graphics::test
