// ppm-expect PICTURE.ppm EXPECT.txt: checks a picture against pixel grids
// written by hand. EXPECT holds blocks, each an `at X Y` line followed by rows
// of one character per pixel: `.` black, `W` white, `R` red, `G` green,
// `B` blue, `?` any colour. `#` lines are comments. Prints every mismatch;
// exit status 0 when all match, 1 otherwise, 2 on a bad file.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Ppm.h"

namespace {

const std::map<char, uint32_t> kColorOfChar{
    {'.', 0x000000}, {'W', 0xFFFFFF}, {'R', 0xFF0000}, {'G', 0x00FF00}, {'B', 0x0000FF}};

struct Checker {
  const PpmImage& image;
  const std::string& expectPath;
  int originX = 0, originY = 0, row = 0;
  long mismatches = 0;

  bool checkRow(const std::string& cells, int lineNo) {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      if (cells[i] == '?') continue;
      auto color = kColorOfChar.find(cells[i]);
      if (color == kColorOfChar.end()) {
        std::fprintf(stderr, "%s:%d: unknown pixel '%c'\n", expectPath.c_str(), lineNo, cells[i]);
        return false;
      }
      int x = originX + i, y = originY + row;
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        std::fprintf(stderr, "%s:%d: pixel (%d,%d) outside the picture\n", expectPath.c_str(), lineNo, x, y);
        return false;
      }
      if (image.at(x, y) != color->second && mismatches++ < 20)
        std::printf("  (%d,%d) is %06X, expected '%c' (%s:%d)\n", x, y, image.at(x, y), cells[i],
                    expectPath.c_str(), lineNo);
    }
    ++row;
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ppm-expect PICTURE.ppm EXPECT.txt\n");
    return 2;
  }
  auto image = readPpm(argv[1]);
  std::ifstream in(argv[2]);
  if (!image || !in) return 2;
  const std::string expectPath = argv[2];
  Checker checker{*image, expectPath};
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "at") {
      if (!(words >> checker.originX >> checker.originY)) {
        std::fprintf(stderr, "%s:%d: expected 'at X Y'\n", expectPath.c_str(), lineNo);
        return 2;
      }
      checker.row = 0;
    } else if (!checker.checkRow(first, lineNo)) {
      return 2;
    }
  }
  std::printf("%ld pixels differ from %s\n", checker.mismatches, expectPath.c_str());
  return checker.mismatches == 0 ? 0 : 1;
}
