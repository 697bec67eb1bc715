#pragma once
// Exact integer helpers for coordinates whose products need more than 64 bits.
// Written without a 128-bit integer type, so the same code builds for 32-bit Windows.
#include <cstdint>

namespace graphics::raster {

// floor(a * b / c) for c > 0, exact for any 64-bit a and b whose quotient fits in 64 bits.
std::int64_t MulDivFloor(std::int64_t a, std::int64_t b, std::int64_t c);

// ceil(a * b / c) for c > 0, under the same conditions.
std::int64_t MulDivCeil(std::int64_t a, std::int64_t b, std::int64_t c);

}  // namespace graphics::raster
