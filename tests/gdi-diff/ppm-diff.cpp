// ppm-diff A.ppm B.ppm: prints how many pixels differ and where the first few
// are. Exit status 0 when the pictures are equal, 1 when they differ, 2 when
// either cannot be read or their sizes differ.
#include <cstdio>

#include "Ppm.h"

namespace {

constexpr int kShownPixels = 8;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ppm-diff A.ppm B.ppm\n");
    return 2;
  }
  auto a = readPpm(argv[1]);
  auto b = readPpm(argv[2]);
  if (!a || !b) return 2;
  if (a->width != b->width || a->height != b->height) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->width, a->height, b->width, b->height);
    return 2;
  }
  long differing = 0;
  for (int y = 0; y < a->height; ++y) {
    for (int x = 0; x < a->width; ++x) {
      if (a->at(x, y) == b->at(x, y)) continue;
      if (differing++ < kShownPixels)
        std::printf("  (%d,%d) %06X %06X\n", x, y, a->at(x, y), b->at(x, y));
    }
  }
  std::printf("%ld differing pixels\n", differing);
  return differing == 0 ? 0 : 1;
}
