#pragma once
// Double arithmetic that rounds alike in every build. The 64-bit builds compute a double in
// SSE2 registers, rounding every result to 53 bits. The 32-bit Windows build is for any i686,
// so GCC computes it on the x87, which keeps 64 bits until a value is stored: a wide line's
// band, whose thickness is rounded from w * dx / len, then came out a row thicker or thinner
// on long, nearly level lines. While a DoubleRounding lives, the x87 rounds every result to
// 53 bits, as SSE2 does (same results for +, -, *, / and sqrt; conversions from integers stay
// exact). It does nothing where doubles are SSE2's.
//
// The compiler may move arithmetic on registers across the switch, but not a call that it
// cannot see into: compute in a function marked KRESBAR_DOUBLE_ROUNDED (GCC's noipa where the
// switch is made) and call it while the guard lives.
#include <cstdint>

namespace graphics::raster {

#if defined(__i386__) && !defined(__SSE2_MATH__)
class DoubleRounding {
 public:
  DoubleRounding() {
    asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
    const std::uint16_t doubles = static_cast<std::uint16_t>((saved_ & ~kPrecisionBits) | kDoublePrecision);
    asm volatile("fldcw %0" : : "m"(doubles) : "memory");
  }
  ~DoubleRounding() { asm volatile("fldcw %0" : : "m"(saved_) : "memory"); }
  DoubleRounding(const DoubleRounding&) = delete;
  DoubleRounding& operator=(const DoubleRounding&) = delete;

 private:
  static constexpr std::uint16_t kPrecisionBits = 0x0300, kDoublePrecision = 0x0200;
  std::uint16_t saved_ = 0;
};
#define KRESBAR_DOUBLE_ROUNDED [[gnu::noipa]]
#else
class DoubleRounding {
 public:
  DoubleRounding() {}  // not defaulted: a guard that does nothing is no unused variable
  DoubleRounding(const DoubleRounding&) = delete;
  DoubleRounding& operator=(const DoubleRounding&) = delete;
};
#define KRESBAR_DOUBLE_ROUNDED
#endif

}  // namespace graphics::raster
