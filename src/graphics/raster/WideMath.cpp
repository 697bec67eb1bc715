#include "raster/WideMath.h"

namespace graphics::raster {
namespace {

struct U128 {
  std::uint64_t hi = 0, lo = 0;
};

U128 MulU64(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
  const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
}

// Quotient and remainder of n / d, bit by bit: only for products past 64 bits, which the
// band's edges need once per edge (see wide_band.cpp), not per row.
void DivU128(U128 n, std::uint64_t d, U128& quotient, std::uint64_t& remainder) {
  quotient = {};
  std::uint64_t r = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const bool carry = (r >> 63) != 0;
    r = (r << 1) | ((bit >= 64 ? n.hi >> (bit - 64) : n.lo >> bit) & 1u);
    if (carry || r >= d) {
      r -= d;
      if (bit >= 64) quotient.hi |= std::uint64_t{1} << (bit - 64);
      else quotient.lo |= std::uint64_t{1} << bit;
    }
  }
  remainder = r;
}

std::uint64_t Magnitude(std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); }

// a * b / c rounded towards minus infinity (roundUp false) or plus infinity (true).
std::int64_t MulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c, bool roundUp) {
  const bool negative = (a < 0) != (b < 0) && a != 0 && b != 0;
  const U128 product = MulU64(Magnitude(a), Magnitude(b));
  std::uint64_t m = 0, rem = 0;
  if (product.hi == 0) {  // the common case: the product fits in 64 bits
    m = product.lo / static_cast<std::uint64_t>(c);
    rem = product.lo % static_cast<std::uint64_t>(c);
  } else {
    U128 q;
    DivU128(product, static_cast<std::uint64_t>(c), q, rem);
    m = q.lo;
  }
  // Away from zero when the rounding direction points away from zero.
  if (rem != 0 && negative != roundUp) ++m;
  return negative ? static_cast<std::int64_t>(0 - m) : static_cast<std::int64_t>(m);
}

}  // namespace

std::int64_t MulDivFloor(std::int64_t a, std::int64_t b, std::int64_t c) { return MulDivRounded(a, b, c, false); }
std::int64_t MulDivCeil(std::int64_t a, std::int64_t b, std::int64_t c) { return MulDivRounded(a, b, c, true); }

}  // namespace graphics::raster
