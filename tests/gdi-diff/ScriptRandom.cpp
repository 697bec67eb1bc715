/*
 * Turns one 64-bit state into operand text for drawing scripts. Every random value comes from
 * next() by way of between(), so adding, dropping or reordering a draw changes whatever is
 * generated after it. point() and nearPoint() also leave their result in lastX and lastY, from
 * which a caller can continue a line; box() does not touch them.
 */
#include "ScriptRandom.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int64_t kPictureWidth = 608;
constexpr int64_t kPictureHeight = 496;

std::string pair(int64_t a, int64_t b) { return std::to_string(a) + " " + std::to_string(b); }

}  // namespace

uint64_t ScriptRandom::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int64_t ScriptRandom::between(int64_t lo, int64_t hi) {
  // For between(-3, 3) the span is 7, so the remainder is 0 to 6 and the result -3 to 3. hi must
  // not be below lo.
  uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
  return lo + static_cast<int64_t>(next() % span);
}

std::string ScriptRandom::color() {
  static const uint32_t kPalette[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF};
  if (chance(2)) return std::to_string(kPalette[between(0, 5)]);
  return std::to_string(between(1, 0xFFFFFF));
}

std::string ScriptRandom::pen(int minWidth, int maxWidth) {
  // One time in three the width stays within 6 of the minimum: 2 to 8 for a range of 2 to 50.
  int width = static_cast<int>(chance(3) ? between(minWidth, std::min(maxWidth, minWidth + 6))
                                         : between(minWidth, maxWidth));
  return "pen " + color() + " " + std::to_string(width) + "\n";
}

std::string ScriptRandom::brush(const std::vector<int>& styles) {
  return "brush " + color() + " " + std::to_string(styles[between(0, styles.size() - 1)]) + "\n";
}

int64_t ScriptRandom::coordinate(int64_t size, int64_t reach) {
  switch (between(0, 9)) {
    case 0: return between(-3, 3) + (chance(2) ? 0 : size);            // at an edge
    case 1: return std::clamp<int64_t>(between(-reach, reach), INT32_MIN, INT32_MAX);
    case 2:
      // -INT32_MAX is one short of INT32_MIN, so the lowest value is named outright.
      if (reach == INT32_MAX) return chance(2) ? INT32_MIN : INT32_MAX;
      return chance(2) ? -reach : reach;
    default: return between(-40, size + 40);
  }
}

std::string ScriptRandom::point(int64_t reach) {
  lastX = coordinate(kPictureWidth, reach);
  lastY = coordinate(kPictureHeight, reach);
  return pair(lastX, lastY);
}

std::string ScriptRandom::nearPoint(int64_t x, int64_t y) {
  // The sum is formed in 64 bits and then clamped, so a point at INT32_MAX stays there instead of
  // wrapping.
  lastX = std::clamp<int64_t>(x + between(-12, 12), INT32_MIN, INT32_MAX);
  lastY = std::clamp<int64_t>(y + between(-12, 12), INT32_MIN, INT32_MAX);
  return pair(lastX, lastY);
}

std::string ScriptRandom::box(int64_t reach) {
  int64_t x1 = coordinate(kPictureWidth, reach), y1 = coordinate(kPictureHeight, reach);
  int64_t x2, y2;
  if (chance(2)) {  // a small box, often empty or one or two pixels across
    x2 = std::clamp<int64_t>(x1 + between(-5, 5), INT32_MIN, INT32_MAX);
    y2 = std::clamp<int64_t>(y1 + between(-5, 5), INT32_MIN, INT32_MAX);
  } else {
    x2 = coordinate(kPictureWidth, reach);
    y2 = coordinate(kPictureHeight, reach);
  }
  return pair(x1, y1) + " " + pair(x2, y2);
}
