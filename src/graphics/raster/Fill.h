#pragma once
// The one helper that fills runs of pixels: solid spans, rectangles and horizontal lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "graphics/Color.h"

namespace graphics::raster {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define KRESBAR_WIDE_FILL 1
// Whether the processor has AVX2 (found once, at start; false until then).
extern const bool kWideFill;
// Sets n >= 8 pixels from p to value with 32-byte stores: only where kWideFill holds.
void FillPixelsWide(Pixel* p, std::ptrdiff_t n, Pixel value);
#endif

// Where 16-byte vectors are single stores (see FillPixels below).
#if defined(__GNUC__) && !(defined(__i386__) && !defined(__SSE2__))
#define KRESBAR_QUAD_STORES 1
#endif

// Sets n pixels from p to value. Each way below was measured against the plain one, and is
// kept for a gain of 10% or more on a row of the benchmarks:
// - runs of 16 KB or more (whole rows at once; a whole picture is larger than a core's
//   second-level cache) are a string store on x86, which the processor writes in whole cache
//   lines without reading them first: fillrect_solid_full 18% faster than with wmemset;
// - runs of 64 pixels or more go to glibc's wmemset where there is one: it picks the widest
//   stores the processor has at run time (std::fill_n on 32-bit values is a scalar loop at
//   -O2: a whole-picture fill twice as long, a 1-pixel ellipse with its inside nearly twice);
// - runs of 4 to 32 pixels are 16-byte stores from both ends, overlapping in the middle:
//   against the aligned loop below, ellipse_clear_pen20_600 0.82 -> 0.79 of QPainter and
//   rect_solid_pen5 4.6 -> 3.9 us on Linux; rect_solid_pen1 2.24 -> 2.40 us (its 1-pixel
//   edges pass one more test);
// - other runs are written 16 bytes at a time with GCC and Clang. Where there is no wmemset
//   (the Windows builds) that is 35-40% faster on rect_solid_pen1 and ellipse_solid_pen1 than
//   std::fill_n (against GDI, gdi-bench), 18% on rect_solid_pen5; on Linux, for the runs
//   under 64 pixels, 2-5%;
// - where there is no wmemset, runs of 64 pixels or more are 32-byte stores (FillPixelsWide)
//   if the processor has AVX2: against the 16-byte ones, gdi-bench ellipse_solid_pen1 0.210
//   -> 0.186 of GDI, rect_solid_pen5 0.732 -> 0.690. (On Linux they are no faster than
//   wmemset: ellipse_solid_pen1 3.3 us with them, 3.1 with wmemset.)
// The 16-byte stores need SSE2 (KRESBAR_QUAD_STORES), which every x86-64 has. The 32-bit
// build is for any i686, where GCC copies such a vector through memory, a string move per
// 16 bytes: there the plain loop is the faster, gdi-bench rect_solid_pen5 1.56 -> 0.80
// of GDI in that build.
inline void FillPixels(Pixel* p, std::ptrdiff_t n, Pixel value) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  if (n >= 4096) {
    auto count = static_cast<std::size_t>(n);
    asm volatile("rep stosl" : "+D"(p), "+c"(count) : "a"(value) : "memory");
    return;
  }
#endif
#if defined(__GLIBC__)
  static_assert(sizeof(wchar_t) == sizeof(Pixel));
  if (n >= 64) {
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), static_cast<std::size_t>(n));
    return;
  }
#elif KRESBAR_WIDE_FILL
  if (n >= 64 && kWideFill) {
    FillPixelsWide(p, n, value);
    return;
  }
#endif
#if KRESBAR_QUAD_STORES
  // Runs of 4 to 32 pixels: 16-byte stores from each end that may overlap, and none in
  // between for 8 or less: no loop to align and none for the last few pixels, whose
  // branches a row of varying lengths (an outline's runs) mispredicts.
  typedef Pixel LooseQuad __attribute__((vector_size(16), may_alias, aligned(4)));
  if (n >= 4 && n <= 32) {
    const LooseQuad quad = {value, value, value, value};
    *reinterpret_cast<LooseQuad*>(p + n - 4) = quad;
    for (std::ptrdiff_t i = 0; i < n - 4; i += 4) *reinterpret_cast<LooseQuad*>(p + i) = quad;
    return;
  }
  typedef Pixel Quad __attribute__((vector_size(16), may_alias));
  while (n > 0 && (reinterpret_cast<std::uintptr_t>(p) & 15) != 0) {
    *p++ = value;
    --n;
  }
  const Quad quad = {value, value, value, value};
  for (; n >= 16; n -= 16, p += 16) {
    Quad* q = reinterpret_cast<Quad*>(p);
    q[0] = quad;
    q[1] = quad;
    q[2] = quad;
    q[3] = quad;
  }
  for (; n >= 4; n -= 4, p += 4) *reinterpret_cast<Quad*>(p) = quad;
#endif
  std::fill_n(p, n, value);
}

}  // namespace graphics::raster
