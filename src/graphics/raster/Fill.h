#pragma once
// The one helper that fills runs of pixels: solid spans, rectangles and horizontal lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "graphics/Color.h"

namespace graphics::raster {

// Sets n pixels from p to value. Runs of 64 pixels or more go to glibc's wmemset where there
// is one: it picks the widest stores the processor has at run time (std::fill_n on 32-bit
// values is a scalar loop at -O2: a whole-picture fill takes twice as long, a 1-pixel ellipse
// with its inside nearly twice). A run of 16 KB or more (whole rows filled at once; a whole
// picture is larger than a core's second-level cache) is a string store on x86, which the
// processor writes in whole cache lines without reading them first: a whole-picture fill
// (graphics-bench, fillrect_solid_full) 18% faster than with wmemset. Shorter runs are filled
// plainly: 16-byte vector stores for them gained 2-5% on the outlines, too little to keep.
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
  std::fill_n(p, n, value);
}

}  // namespace graphics::raster
