// FillPixels picks its way by the run's length (stores from both ends up to 32 pixels, a
// plain loop, the C library's wide fill, the processor's string store from 4096 pixels on):
// on each side of every switch, and at every alignment, it sets exactly the run and nothing
// beside it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace graphics::raster
