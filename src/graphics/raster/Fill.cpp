#include "raster/Fill.h"

#if KRESBAR_WIDE_FILL
#include <immintrin.h>

namespace graphics::raster {
namespace {

// The builds are for any x86-64 (or i686) processor: AVX2 is asked of this one at start.
bool HasWideStores() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

}  // namespace

const bool kWideFill = HasWideStores();

// One unaligned store at each end, aligned ones in between: no store crosses a cache line
// but the two at the ends, and none of the runs' lengths needs a loop of its own.
__attribute__((target("avx2"))) void FillPixelsWide(Pixel* p, std::ptrdiff_t n, Pixel value) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
  char* const end = reinterpret_cast<char*>(p + n);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 32), v);
  auto* q = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + 32) & ~std::uintptr_t{31});
  for (; end - q > 128; q += 128) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(q), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(q + 32), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(q + 64), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(q + 96), v);
  }
  for (; end - q > 32; q += 32) _mm256_store_si256(reinterpret_cast<__m256i*>(q), v);
}

}  // namespace graphics::raster
#endif
