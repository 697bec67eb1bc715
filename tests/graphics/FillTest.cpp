// FillPixels picks its way by the run's length (stores from both ends up to 32 pixels, a
// plain loop, the C library's wide fill, the processor's string store from 4096 pixels on):
// on each side of every switch, and at every alignment, it sets exactly the run and nothing
// beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "raster/Fill.h"

namespace graphics::raster {
namespace {

TEST(FillPixels, SetsExactlyTheRunWhateverItsLengthAndAlignment) {
  constexpr Pixel kOutside = 0x00EEEEEE, kValue = 0x00123456;
  for (const std::ptrdiff_t n : {0, 1, 3, 4, 5, 7, 8, 9, 12, 13, 31, 32, 33, 63, 64, 65, 4095, 4096, 4097, 70001}) {
    for (std::ptrdiff_t offset = 0; offset < 4; ++offset) {
      std::vector<Pixel> pixels(static_cast<std::size_t>(n + 8), kOutside);
      FillPixels(pixels.data() + 2 + offset, n, kValue);
      for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(pixels.size()); ++i) {
        const bool inside = i >= 2 + offset && i < 2 + offset + n;
        ASSERT_EQ(pixels[static_cast<std::size_t>(i)], inside ? kValue : kOutside)
            << "run of " << n << " at offset " << offset << ", pixel " << i;
      }
    }
  }
}

#if KRESBAR_WIDE_FILL
// The 32-byte stores that FillPixels takes for long runs where there is no wmemset (the
// Windows builds), tried here directly: every length near the ends of its loops, at every
// offset from a 32-byte boundary.
TEST(FillPixels, WideStoresSetExactlyTheRun) {
  if (!kWideFill) GTEST_SKIP() << "no AVX2 on this processor";
  constexpr Pixel kOutside = 0x00EEEEEE, kValue = 0x00123456;
  for (const std::ptrdiff_t n : {8, 9, 15, 16, 17, 24, 31, 32, 33, 40, 63, 64, 65, 95, 96, 97, 127, 128, 129, 300, 4095}) {
    for (std::ptrdiff_t offset = 0; offset < 8; ++offset) {
      alignas(32) static Pixel pixels[4096 + 24];
      std::fill(std::begin(pixels), std::end(pixels), kOutside);
      FillPixelsWide(pixels + 8 + offset, n, kValue);
      for (std::ptrdiff_t i = 0; i < std::ssize(pixels); ++i) {
        const bool inside = i >= 8 + offset && i < 8 + offset + n;
        ASSERT_EQ(pixels[i], inside ? kValue : kOutside) << "run of " << n << " at offset " << offset << ", pixel " << i;
      }
    }
  }
}
#endif

}  // namespace
}  // namespace graphics::raster
