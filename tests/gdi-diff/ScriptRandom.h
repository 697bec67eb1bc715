// Random script operands for the corpus generator: a fixed, portable sequence
// (splitmix64), and values weighted toward what breaks rasterizers: edges of
// the picture, tiny and empty shapes, corners in any order, far-away points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ScriptRandom {
 public:
  explicit ScriptRandom(uint64_t seed) : state_(seed) {}

  // A value in [lo, hi].
  int64_t between(int64_t lo, int64_t hi);
  bool chance(int oneIn) { return between(0, oneIn - 1) == 0; }

  std::string pen(int minWidth, int maxWidth);
  std::string brush(const std::vector<int>& styles);
  // "X Y": mostly on or around the picture, sometimes up to `reach` away.
  std::string point(int64_t reach);
  // "X Y" a few pixels from (x, y): short segments and exact slopes.
  std::string nearPoint(int64_t x, int64_t y);
  // "X1 Y1 X2 Y2" with the corners in any order.
  std::string box(int64_t reach);

  int64_t lastX = 0, lastY = 0;

 private:
  uint64_t next();
  int64_t coordinate(int64_t size, int64_t reach);
  std::string color();

  uint64_t state_;
};
