#include "raster/Line.h"

#include <algorithm>
#include <cstddef>

#include "raster/Fill.h"

namespace graphics::raster {
namespace {

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// floor((2 * a * b + c) / (2 * d)) for a, b, d below 2^32 (d > 0) and |c| below 2^34, when the
// quotient a * b / d is below 2^62. The product a * b fits in 64 unsigned bits; 2 * a * b
// might not, so the division is split: a * b = q * d + r, and (2r + c) / 2d is small.
std::int64_t FloorDiv2(std::uint64_t a, std::uint64_t b, std::int64_t c, std::uint64_t d) {
  const std::uint64_t product = a * b;
  const auto q = static_cast<std::int64_t>(product / d);
  const auto r = static_cast<std::int64_t>(product % d);
  return q + FloorDiv(2 * r + c, 2 * static_cast<std::int64_t>(d));
}

// The first major step j with MinorOffset(j) >= k, for 1 <= k <= minor.
std::int64_t FirstStepReaching(std::int64_t k, std::uint64_t minor, std::uint64_t major, std::int32_t bias) {
  const auto m = static_cast<std::int64_t>(minor), big = static_cast<std::int64_t>(major);
  return FloorDiv2(major, static_cast<std::uint64_t>(k), 2 * m - big - bias, minor);
}

// Where a walk is at its pixel i: the pixel's offset in the grid and the error before its test.
struct Cursor {
  std::ptrdiff_t at;
  std::int64_t error;
};

Cursor CursorAt(const LineWalk& walk, std::int64_t i, std::ptrdiff_t stride, std::ptrdiff_t majorStep,
                std::ptrdiff_t minorStep) {
  const auto minor = static_cast<std::uint64_t>(walk.minor2 / 2), major = static_cast<std::uint64_t>(walk.major2 / 2);
  const std::int64_t k = FloorDiv2(minor, static_cast<std::uint64_t>(i), walk.StepBase(), major);
  // error + i * minor2 - k * major2 is small; wrapping arithmetic gives it exactly.
  const std::uint64_t error = static_cast<std::uint64_t>(walk.error) +
                              static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(walk.minor2) -
                              static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(walk.major2);
  return {static_cast<std::ptrdiff_t>(walk.y * stride + walk.x + i * majorStep + k * minorStep),
          static_cast<std::int64_t>(error)};
}

// Lines this long are plotted as four walks side by side; below it, setting them up costs
// more than it saves.
constexpr std::int64_t kQuarteredFrom = 64;

}  // namespace

std::int64_t MinorOffset(std::uint64_t j, std::uint64_t minor, std::uint64_t major, std::int32_t bias) {
  return FloorDiv2(minor, j, static_cast<std::int64_t>(major) - 1 + bias, major);
}

LineWalk ClipLine(TPoint a, TPoint b, const TRect& clip) {
  LineWalk walk;
  const std::int64_t dx = std::int64_t{b.X} - a.X, dy = std::int64_t{b.Y} - a.Y;
  if ((dx == 0 && dy == 0) || clip.IsEmpty()) return walk;

  const auto adx = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
  const auto ady = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
  const bool xMajor = adx > ady;  // an exact diagonal is y-major
  walk.xMajor = xMajor;
  walk.stepX = dx < 0 ? -1 : 1;
  walk.stepY = dy < 0 ? -1 : 1;
  // Octants 1..8 clockwise from +x, y down: GDI steps on an exact half in 3, 5, 6 and 8,
  // which sends halves to the smaller coordinate whichever way the line runs.
  const bool left = dx < 0, up = dy < 0;
  walk.bias = (left && (up || !xMajor)) || (!left && up && xMajor) ? 1 : 0;

  // The line in major/minor terms: step j (0 <= j < major) is at major coordinate
  // majorStart + majorDir * j and minor coordinate minorStart + minorDir * MinorOffset(j).
  const std::uint64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const std::int64_t majorStart = xMajor ? a.X : a.Y, minorStart = xMajor ? a.Y : a.X;
  const std::int32_t majorDir = xMajor ? walk.stepX : walk.stepY, minorDir = xMajor ? walk.stepY : walk.stepX;
  const std::int64_t majorLo = xMajor ? clip.Left : clip.Top, majorHi = xMajor ? clip.Right : clip.Bottom;
  const std::int64_t minorLo = xMajor ? clip.Top : clip.Left, minorHi = xMajor ? clip.Bottom : clip.Right;

  // Steps whose major coordinate lies inside the clip.
  std::int64_t j0 = majorDir > 0 ? majorLo - majorStart : majorStart - majorHi + 1;
  std::int64_t j1 = majorDir > 0 ? majorHi - majorStart : majorStart - majorLo + 1;
  j0 = std::max<std::int64_t>(j0, 0);
  j1 = std::min<std::int64_t>(j1, static_cast<std::int64_t>(major));
  if (j0 >= j1) return walk;

  // Minor offsets that keep the minor coordinate inside the clip. MinorOffset runs from 0
  // up to at most minor and never decreases, so these offsets make one range of steps.
  const std::int64_t k0 = minorDir > 0 ? minorLo - minorStart : minorStart - minorHi + 1;
  const std::int64_t k1 = minorDir > 0 ? minorHi - minorStart : minorStart - minorLo + 1;
  if (k1 <= 0 || k0 > static_cast<std::int64_t>(minor)) return walk;
  const auto firstStep = [&](std::int64_t k) -> std::int64_t {
    if (k <= 0) return 0;
    if (k > static_cast<std::int64_t>(minor)) return static_cast<std::int64_t>(major);
    return FirstStepReaching(k, minor, major, walk.bias);
  };
  j0 = std::max(j0, firstStep(k0));
  j1 = std::min(j1, firstStep(k1));
  if (j0 >= j1) return walk;

  const std::int64_t kFirst = MinorOffset(static_cast<std::uint64_t>(j0), minor, major, walk.bias);
  const std::int64_t kLast = MinorOffset(static_cast<std::uint64_t>(j1 - 1), minor, major, walk.bias);
  walk.count = j1 - j0;
  walk.minor2 = 2 * static_cast<std::int64_t>(minor);
  walk.major2 = 2 * static_cast<std::int64_t>(major);
  // The error before the test at step j is 2 * (minor * (j + 1) - major * k_j) - major. Both
  // products fit in 64 unsigned bits and their difference is small, so wrapping arithmetic
  // gives it exactly.
  const std::uint64_t diff =
      minor * static_cast<std::uint64_t>(j0 + 1) - major * static_cast<std::uint64_t>(kFirst);
  walk.error = 2 * static_cast<std::int64_t>(diff) - static_cast<std::int64_t>(major);

  const std::int64_t majorFirst = majorStart + majorDir * j0, minorFirst = minorStart + minorDir * kFirst;
  const std::int64_t majorLast = majorStart + majorDir * (j1 - 1), minorLast = minorStart + minorDir * kLast;
  const std::int64_t xFirst = xMajor ? majorFirst : minorFirst, yFirst = xMajor ? minorFirst : majorFirst;
  const std::int64_t xLast = xMajor ? majorLast : minorLast, yLast = xMajor ? minorLast : majorLast;
  walk.x = static_cast<std::int32_t>(xFirst);
  walk.y = static_cast<std::int32_t>(yFirst);
  walk.bounds = {static_cast<std::int32_t>(std::min(xFirst, xLast)), static_cast<std::int32_t>(std::min(yFirst, yLast)),
                 static_cast<std::int32_t>(std::max(xFirst, xLast) + 1),
                 static_cast<std::int32_t>(std::max(yFirst, yLast) + 1)};
  return walk;
}

void PlotLine(const LineWalk& walk, PixelGrid px, Pixel color) {
  if (walk.count <= 0) return;
  const std::ptrdiff_t stride = px.stride;
  if (walk.minor2 == 0) {
    if (walk.xMajor) {
      FillPixels(px.Row(walk.y) + walk.bounds.Left, static_cast<std::ptrdiff_t>(walk.count), color);
    } else {
      Pixel* p = px.Row(walk.bounds.Top) + walk.x;
      for (std::int64_t i = 0; i < walk.count; ++i) p[i * stride] = color;
    }
    return;
  }
  // Offsets rather than a moving pointer: the step after the last pixel may point outside.
  const std::ptrdiff_t majorStep = walk.xMajor ? walk.stepX : walk.stepY * stride;
  const std::ptrdiff_t minorStep = walk.xMajor ? walk.stepY * stride : walk.stepX;
  const std::int64_t threshold = -walk.bias, minor2 = walk.minor2, major2 = walk.major2;
  // Plots one pixel and steps to the next. Written as a selection, the minor step compiles
  // to a conditional move on x86-64: along a sloping line it comes irregularly, and a branch
  // on it would be mispredicted.
  const auto plot = [&](Cursor& c) {
    px.bits[c.at] = color;
    const bool minor = c.error > threshold;
    c.at += majorStep + (minor ? minorStep : 0);
    c.error += minor2 - (minor ? major2 : 0);
  };
  // A long line is walked as four quarters side by side, each from its own first pixel:
  // one walk waits at every pixel for the error of the last, four keep the core busy.
  // A short line is one walk: the last quarter, from the first pixel, takes every pixel.
  const std::int64_t length = walk.count >= kQuarteredFrom ? walk.count / 4 : 0;
  Cursor quarters[4];
  quarters[0] = {walk.y * stride + walk.x, walk.error};
  for (int q = 1; q < 4; ++q)
    quarters[q] = length ? CursorAt(walk, length * q, stride, majorStep, minorStep) : quarters[0];
  for (std::int64_t i = 0; i < length; ++i) {
    plot(quarters[0]);
    plot(quarters[1]);
    plot(quarters[2]);
    plot(quarters[3]);
  }
  for (std::int64_t i = 4 * length; i < walk.count; ++i) plot(quarters[3]);
}

}  // namespace graphics::raster
