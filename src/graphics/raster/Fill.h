#pragma once
// The one helper that fills runs of pixels: solid spans, rectangles and horizontal lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "graphics/Color.h"

namespace graphics::raster {

// Sets n pixels from p to value. std::fill_n on 32-bit values is a scalar loop at -O2; with
// GCC and Clang the run is written 16 bytes at a time (SSE2 where the target has it, plain
// stores elsewhere). Long runs go to glibc's wmemset where there is one: it picks the widest
// stores the processor has at run time. A run of 16 KB or more (whole rows filled at once;
// a whole picture is larger than a core's second-level cache) is a string store on x86,
// which the processor writes in whole cache lines without reading them first: 15-25% faster
// than wmemset's vector stores for a whole-picture fill (graphics-bench, fillrect_solid_full).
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
#endif
#if defined(__GNUC__)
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
