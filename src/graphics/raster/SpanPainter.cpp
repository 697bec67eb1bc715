/*
 * Settles at construction whether to paint nothing, fill solid or follow one of six 8 by 8 masks
 * built at compile time. Paint in the header handles the first two cases itself and passes only
 * non-empty hatched runs to PaintHatch, which reports the columns it touched. hatch_ points into a
 * static table that outlives every painter, so copying a painter is cheap and leaves no dangling
 * pointer.
 */
#include "raster/SpanPainter.h"

#include <algorithm>
#include <array>


namespace graphics::raster {
namespace {

using Cell = std::array<std::uint8_t, 8>;  // row y mod 8 -> mask of the set columns x mod 8

constexpr Cell MakeCell(bool (*set)(int x, int y)) {
  Cell cell{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (set(x, y)) cell[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(1u << x);
    }
  }
  return cell;
}

// GDI's hatches, in the order of the styles bsHorizontal .. bsDiagCross (HS_HORIZONTAL .. HS_DIAGCROSS).
constexpr std::array<Cell, 6> kHatches{
    MakeCell([](int, int y) { return y == 3; }),
    MakeCell([](int x, int) { return x == 4; }),
    MakeCell([](int x, int y) { return x == y; }),
    MakeCell([](int x, int y) { return x + y == 7; }),
    MakeCell([](int x, int y) { return y == 3 || x == 4; }),
    MakeCell([](int x, int y) { return x == y || x + y == 7; }),
};

}  // namespace

SpanPainter::SpanPainter(Pixel color, TBrushStyle style) : color_(color) {
  if (style == bsClear) {
    clear_ = true;
  } else if (style >= bsHorizontal && style <= bsDiagCross) {
    hatch_ = kHatches[static_cast<std::size_t>(style - bsHorizontal)].data();
  }
}

SpanPainter::Columns SpanPainter::PaintHatch(PixelGrid px, std::int32_t y, std::int32_t x0, std::int32_t x1) const {
  Pixel* row = px.Row(y);
  const std::uint8_t mask = hatch_[y & 7];
  if (mask == 0xFF) {
    FillPixels(row + x0, x1 - x0, color_);
    return {x0, x1};
  }
  if (mask == 0) return {};
  // One pass per set column of the cell, 8 pixels apart.
  std::int64_t first = x1, last = x0 - 1;
  for (int c = 0; c < 8; ++c) {
    if (!(mask & (1u << c))) continue;
    // The masked difference is the distance from x0 to the first column equal to c modulo 8, and
    // it holds for negative x0 too: x0 = 13 and c = 4 give -9 & 7 = 7, so x = 20.
    std::int64_t x = std::int64_t{x0} + ((c - x0) & 7);
    if (x >= x1) continue;
    first = std::min(first, x);
    for (; x < x1; x += 8) row[x] = color_;
    // The loop leaves x one step past the last pixel it painted.
    last = std::max(last, x - 8);
  }
  if (first > last) return {};
  return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last + 1)};
}

}  // namespace graphics::raster
