// gdi-diff-gen OUTDIR [FIRST-SEED COUNT]: writes the generated part of the
// differential corpus, KIND.gen-SEED.txt for each kind and seed (1 to 6 unless
// given: the test's fixed seeds; others for a longer hunt). The output depends on
// nothing but the seeds, so a difference found once is found again.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScriptRandom.h"

namespace {

constexpr int kTestSeeds = 6;
constexpr int kShapesPerScript = 40;

// How far outside the picture each operation may reach in the compared corpus.
// Beyond these GDI itself is slow or wrong (see safety/ for those inputs).
constexpr int64_t kLineReach = 100'000'000;
constexpr int64_t kCurveReach = 20'000;
constexpr int64_t kBoxReach = INT32_MAX;

void lines(ScriptRandom& r, std::string& out, int minWidth, int maxWidth, int64_t reach) {
  out += r.pen(minWidth, maxWidth);
  out += "moveto " + r.point(reach) + "\n";
  for (int i = 0; i < kShapesPerScript; ++i) {
    if (r.chance(8)) out += r.pen(minWidth, maxWidth);
    if (r.chance(6)) out += "moveto " + r.point(reach) + "\n";
    out += "lineto " + (r.chance(3) ? r.nearPoint(r.lastX, r.lastY) : r.point(reach)) + "\n";
  }
}

void boxes(ScriptRandom& r, std::string& out, const char* op, int minWidth, int maxWidth,
           int64_t reach, const std::vector<int>& brushStyles) {
  for (int i = 0; i < kShapesPerScript; ++i) {
    if (minWidth > 0 && (i == 0 || r.chance(4))) out += r.pen(minWidth, maxWidth);
    if (i == 0 || r.chance(3)) out += r.brush(brushStyles);
    out += std::string(op) + " " + r.box(reach) + "\n";
  }
}

void snapshots(ScriptRandom& r, std::string& out) {
  if (r.chance(2)) out += "restore\n";  // before any snapshot: draws nothing
  for (int i = 0; i < kShapesPerScript / 4; ++i) {
    out += r.pen(1, 1) + r.brush({0, 1}) + "rect " + r.box(1000) + "\n";
    out += "moveto " + r.point(1000) + "\nlineto " + r.point(1000) + "\n";
    if (r.chance(2)) out += "snap\n";
    if (r.chance(2)) out += "restore\n";
  }
}

const std::vector<int> kPlainBrushes{0, 1};
const std::vector<int> kHatchBrushes{2, 3, 4, 5, 6, 7};

struct Kind {
  const char* name;
  std::function<void(ScriptRandom&, std::string&)> write;
};

const std::vector<Kind> kKinds{
    {"line-1px", [](auto& r, auto& o) { lines(r, o, 1, 1, kLineReach); }},
    {"line-wide", [](auto& r, auto& o) { lines(r, o, 2, 50, kCurveReach); }},
    {"rect-1px", [](auto& r, auto& o) { boxes(r, o, "rect", 1, 1, kBoxReach, kPlainBrushes); }},
    {"rect-wide", [](auto& r, auto& o) { boxes(r, o, "rect", 2, 50, kBoxReach, kPlainBrushes); }},
    {"ellipse-1px", [](auto& r, auto& o) { boxes(r, o, "ellipse", 1, 1, kCurveReach, kPlainBrushes); }},
    {"ellipse-wide", [](auto& r, auto& o) { boxes(r, o, "ellipse", 2, 50, kCurveReach, kPlainBrushes); }},
    {"fillrect", [](auto& r, auto& o) { boxes(r, o, "fillrect", 0, 0, kBoxReach, kPlainBrushes); }},
    {"hatch",
     [](auto& r, auto& o) {
       boxes(r, o, "rect", 1, 1, kBoxReach, kHatchBrushes);
       boxes(r, o, "fillrect", 0, 0, kBoxReach, kHatchBrushes);
       boxes(r, o, "ellipse", 1, 1, kCurveReach, kHatchBrushes);
     }},
    {"draw", snapshots},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: gdi-diff-gen OUTDIR [FIRST-SEED COUNT]\n");
    return 2;
  }
  const int firstSeed = argc == 4 ? std::atoi(argv[2]) : 1;
  const int seedCount = argc == 4 ? std::atoi(argv[3]) : kTestSeeds;
  for (const Kind& kind : kKinds) {
    for (int seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
      ScriptRandom random(static_cast<uint64_t>(seed) * 1000 + (&kind - kKinds.data()));
      std::string script = "# generated: " + std::string(kind.name) + ", seed " + std::to_string(seed) + "\n";
      kind.write(random, script);
      std::string path = std::string(argv[1]) + "/" + kind.name + ".gen-" + std::to_string(seed) + ".txt";
      std::ofstream out(path);
      out << script;
      if (!out) {
        std::fprintf(stderr, "gdi-diff-gen: cannot write %s\n", path.c_str());
        return 2;
      }
    }
  }
  return 0;
}
