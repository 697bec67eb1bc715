#include "raster/SpanPainter.h"

#include <algorithm>
#include <array>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KRESBAR_MASKED_STORES 1
#endif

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

#if KRESBAR_MASKED_STORES
// Where the processor has AVX-512, a hatched run is written 16 pixels at a time with a
// masked store: the set columns of the cell row take the colour, the others are not touched,
// and nothing is read. One store per 16 pixels instead of one per set pixel:
// fillrect_diagcross_full and huge_ellipse_diagcross_pen50 spent most of their time on the
// single stores (see the commit that brought this in for the figures).
bool HasMaskedStores() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f");
}
const bool kMaskedStores = HasMaskedStores();

// Paints the set columns of [x0, x1) (x0 >= 0) on row; mask holds bit c for column c mod 8.
__attribute__((target("avx512f"))) void PaintMasked(Pixel* row, std::int64_t x0, std::int64_t x1, std::uint8_t mask,
                                                     Pixel color) {
  const __m512i value = _mm512_set1_epi32(static_cast<int>(color));
  const std::uint32_t pattern = mask * 0x0101u;  // 16 columns from a multiple of 8
  std::int64_t x = x0 & ~std::int64_t{7};
  std::uint32_t first = pattern & (0xFFFFu << (x0 - x));
  for (; x1 - x > 16; x += 16, first = pattern) _mm512_mask_storeu_epi32(row + x, static_cast<__mmask16>(first), value);
  _mm512_mask_storeu_epi32(row + x, static_cast<__mmask16>(first & (0xFFFFu >> (16 - (x1 - x)))), value);
}
#endif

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
#if KRESBAR_MASKED_STORES
  if (kMaskedStores) {
    // The first and last set columns, within 8 columns of the ends: in the cell's row twice
    // over, bit i is column i mod 8, so the 8 bits from x0 up hold the columns from x0, and
    // the 8 bits below x1 - 1 + 8 those down to x1 - 8, column x1 - 1 the highest.
    const std::uint32_t twice = mask * 0x0101u;
    const std::int32_t first = x0 + __builtin_ctz((twice >> (x0 & 7)) & 0xFFu);
    if (first >= x1) return {};
    const std::int32_t last = x1 - 1 - (__builtin_clz((twice >> (((x1 - 1) & 7) + 1)) & 0xFFu) - 24);
    PaintMasked(row, x0, x1, mask, color_);
    return {first, last + 1};
  }
#endif
  // One pass per set column of the cell, 8 pixels apart.
  std::int64_t first = x1, last = x0 - 1;
  for (int c = 0; c < 8; ++c) {
    if (!(mask & (1u << c))) continue;
    std::int64_t x = std::int64_t{x0} + ((c - x0) & 7);
    if (x >= x1) continue;
    first = std::min(first, x);
    for (; x < x1; x += 8) row[x] = color_;
    last = std::max(last, x - 8);
  }
  if (first > last) return {};
  return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last + 1)};
}

}  // namespace graphics::raster
