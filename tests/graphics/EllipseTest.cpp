// The integer ellipse: its inside and its outline with 1-pixel and wide pens, against the
// examples of docs/pixel-rules.md and pictures observed from GDI, plus the invariants every
// ellipse keeps (each pixel once, clipping, symmetry) and extreme boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <set>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "EllipseSpans.h"
#include "SpanTest.h"
#include "raster/Ellipse.h"
#include "raster/EllipseQuadrant.h"
#include "raster/EllipseRows.h"

namespace graphics::raster {
namespace {

using namespace spantest;

// A picture as rows of characters, the first at (left, top): mark for each pixel in pixels.
Pixels FromArt(const std::vector<std::string>& art, std::int64_t left, std::int64_t top, const std::string& marks) {
  Pixels pixels;
  for (std::size_t row = 0; row < art.size(); ++row) {
    for (std::size_t col = 0; col < art[row].size(); ++col) {
      if (marks.find(art[row][col]) != std::string::npos)
        pixels.insert({left + static_cast<std::int64_t>(col), top + static_cast<std::int64_t>(row)});
    }
  }
  return pixels;
}

Rasterizer Inside(TRect box) {
  return [box](const TRect& clip, const SpanSink& sink) { EllipseInside(box, clip, sink); };
}
Rasterizer Outline(TRect box, std::int32_t width = 1) {
  return [box, width](const TRect& clip, const SpanSink& sink) {
    if (width == 1) {
      EllipseOutline(box, clip, sink);
      return;
    }
    std::vector<Span> spans;
    WideEllipseOutline(box, width, clip, spans);
    Report(spans, sink);
  };
}

// '#' is the pen, 'o' the inside the pen leaves showing, '.' neither.
struct PictureCase {
  const char* name;
  TRect box;
  std::int32_t width;
  std::int64_t left, top;  // where the picture's first character lies
  std::vector<std::string> art;
};

// From docs/pixel-rules.md: Ellipse(0,0,11,7), the 3 by 3 plus and the 4 by 4 box minus its corners.
// The others were observed by drawing them with GDI under wine (Ellipse on a 32-bit DIB
// section, a cosmetic pen for width 1 and a geometric round pen for the others, a solid
// brush) and copying the picture out as it came.
const PictureCase kPictures[] = {
    {"rules_11x7", {0, 0, 11, 7}, 1, 0, 0,
     {"...#####...", ".##ooooo##.", "#ooooooooo#", "#ooooooooo#", "#ooooooooo#", ".##ooooo##.", "...#####..."}},
    {"rules_3x3_plus", {0, 0, 3, 3}, 1, 0, 0, {".#.", "#o#", ".#."}},
    {"rules_4x4", {0, 0, 4, 4}, 1, 0, 0, {".##.", "#oo#", "#oo#", ".##."}},
    {"observed_thin_tall_leaves_out_top_and_bottom_rows", {0, 0, 3, 9}, 1, 0, 1,
     {".#.", "#o#", "#o#", "#o#", "#o#", "#o#", ".#."}},
    {"observed_5x4", {0, 0, 5, 4}, 1, 0, 0, {".###.", "#ooo#", "#ooo#", ".###."}},
    {"observed_12x5", {0, 0, 12, 5}, 1, 0, 0,
     {"...######...", ".##oooooo##.", "#oooooooooo#", ".##oooooo##.", "...######..."}},
    {"observed_9x14", {0, 0, 9, 14}, 1, 0, 0,
     {"...###...", "..#ooo#..", ".#ooooo#.", ".#ooooo#.", "#ooooooo#", "#ooooooo#", "#ooooooo#",
      "#ooooooo#", "#ooooooo#", "#ooooooo#", ".#ooooo#.", ".#ooooo#.", "..#ooo#..", "...###..."}},
    {"observed_width2", {0, 0, 7, 5}, 2, -1, -1,
     {"..####..", "########", "########", "###oo###", "########", ".######."}},
    {"observed_width3", {10, 10, 30, 20}, 3, 9, 9,
     {".......##########.....", "....################..", "..###################.",
      ".########oooooo#######", "######ooooooooooo####.", "#####ooooooooooooo####",
      "#####ooooooooooooo####", "######ooooooooooo####.", ".########oooooo#######",
      "..###################.", "....################..", ".......##########....."}},
    {"observed_width4", {0, 0, 9, 9}, 4, -2, -2,
     {"....####....", "..########..", ".##########.", ".###########", "############", "####oooo####",
      "#####ooo####", "#####oo#####", ".##########.", ".###########", "..########..", "....######.."}},
    {"observed_width5_narrow", {0, 0, 6, 14}, 5, -2, -2,
     {"...####...", ".#######..", ".########.", "#########.", "##########", "##########", "##########",
      "##########", "##########", "##########", "##########", "##########", "##########", "##########",
      "#########.", ".########.", ".#######..", "...####..."}},
    {"observed_width7", {0, 0, 16, 11}, 7, -3, -3,
     {".......########.......", ".....############.....", "....###############...",
      "...#################..", "..###################.", ".####################.",
      "######################", "#########oooo#########", "########ooooooo#######",
      "#########oooo#########", "######################", ".####################.",
      "..###################.", "...#################..", "....###############...",
      ".....############.....", ".......########......."}},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class EllipsePictures : public testing::TestWithParam<PictureCase> {};

TEST_P(EllipsePictures, PenAndInsideAreExactlyThePicture) {
  const PictureCase& c = GetParam();
  const Painted outline = Paint(Outline(c.box, c.width));
  const Painted inside = Paint(Inside(c.box));
  EXPECT_FALSE(outline.repeated || outline.outsideClip || inside.repeated || inside.outsideClip);
  EXPECT_EQ(outline.pixels, FromArt(c.art, c.left, c.top, "#"));
  Pixels showing;  // the inside the pen leaves visible
  for (const auto& p : inside.pixels) {
    if (!outline.pixels.count(p)) showing.insert(p);
  }
  EXPECT_EQ(showing, FromArt(c.art, c.left, c.top, "o"));
}

INSTANTIATE_TEST_SUITE_P(Ellipse, EllipsePictures, testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// With a 1-pixel pen the inside covers the outline too: one span per row from the left
// outline pixel to the right one.
TEST(Ellipse, InsideIsOneSpanPerRowCoveringTheOutline) {
  for (std::int32_t w = 3; w <= 40; ++w) {
    for (std::int32_t h = 3; h <= 40; h += 3) {
      const TRect box{5, -7, 5 + w, -7 + h};
      std::vector<int> spansPerRow(static_cast<std::size_t>(h));
      EllipseInside(box, kWide, [&](std::int32_t y, std::int32_t, std::int32_t) { ++spansPerRow[y - box.Top]; });
      const Pixels inside = Paint(Inside(box)).pixels, outline = Paint(Outline(box)).pixels;
      for (int n : spansPerRow) EXPECT_LE(n, 1) << w << "x" << h;
      for (const auto& p : outline) EXPECT_TRUE(inside.count(p)) << w << "x" << h;
    }
  }
}

// Mirroring the box mirrors the picture: GDI traces one quadrant and reflects it. (Wide pens
// are not symmetric: even widths lean up and left.)
TEST(Ellipse, OutlineAndInsideAreSymmetric) {
  for (std::int32_t w = 3; w <= 60; w += 1) {
    for (std::int32_t h = 3; h <= 60; h += 7) {
      const TRect box{-3, 2, -3 + w, 2 + h};
      for (const Rasterizer& r : {Outline(box), Inside(box)}) {
        const Pixels pixels = Paint(r).pixels;
        for (const auto& [x, y] : pixels) {
          const std::int64_t mx = std::int64_t{box.Left} + box.Right - 1 - x;
          const std::int64_t my = std::int64_t{box.Top} + box.Bottom - 1 - y;
          ASSERT_TRUE(pixels.count({mx, y}) && pixels.count({x, my})) << w << "x" << h << " at " << x << "," << y;
        }
      }
    }
  }
}

// A clipped ellipse is the unclipped one cut to the clip, for the inside and every pen.
TEST(Ellipse, ClippedIsUnclippedWithinTheClip) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> coord(-60, 60), width(1, 30);
  for (int i = 0; i < 300; ++i) {
    const std::int32_t x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
    const TRect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (box.Width() <= 2 || box.Height() <= 2) continue;
    TRect clip{coord(random), coord(random), 0, 0};
    clip.Right = clip.Left + width(random) * 3;
    clip.Bottom = clip.Top + width(random) * 3;
    for (const Rasterizer& r : {Inside(box), Outline(box), Outline(box, width(random))}) {
      const Painted clipped = Paint(r, clip);
      Pixels expected;
      for (const auto& [x, y] : Paint(r).pixels) {
        if (clip.Contains(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))) expected.insert({x, y});
      }
      EXPECT_FALSE(clipped.repeated || clipped.outsideClip);
      ASSERT_EQ(clipped.pixels, expected) << "box " << box.Left << "," << box.Top << "," << box.Right << ","
                                          << box.Bottom << " clip " << clip.Left << "," << clip.Top;
    }
  }
}

TEST(Ellipse, EachPixelOnceForEveryPenWidth) {
  for (std::int32_t width = 1; width <= 50; ++width) {
    for (const TRect box : {TRect{0, 0, 3, 3}, TRect{0, 0, 4, 30}, TRect{-10, -5, 41, 18}, TRect{0, 0, 100, 97}}) {
      const Painted painted = Paint(Outline(box, width));
      EXPECT_FALSE(painted.repeated || painted.outsideClip) << "width " << width;
    }
  }
}

// A picture-sized clip inside the box of a huge ellipse: the inside fills it and the outline
// is far away. (Walking the huge outline instead would not finish within the test's timeout.)
TEST(Ellipse, HugeBoxesAreSafeAndRightWhereTheResultIsKnown) {
  const TRect picture{0, 0, 608, 496};
  const TRect everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  EXPECT_EQ(Count(Inside(everything), picture).pixels, 608 * 496);
  EXPECT_EQ(Count(Outline(everything), picture).pixels, 0);
  for (const std::int32_t width : {2, 50, 1 << 20, INT32_MAX}) {
    const Counted ring = Count(Outline(everything, width), picture);
    EXPECT_FALSE(ring.repeated || ring.outsideClip);
  }
  // A pen wider than the whole plane covers every pixel near the box's corner.
  EXPECT_EQ(Count(Outline({0, 0, 1 << 30, 1 << 30}, INT32_MAX), picture).pixels, 608 * 496);
  // Boxes reaching past the picture on one side, or only touching it with an edge.
  for (const TRect box : {TRect{INT32_MIN, 100, 300, 200}, TRect{300, INT32_MIN, 400, INT32_MAX},
                          TRect{-5000000, -3000000, 5000000, 300}, TRect{600, 490, INT32_MAX, INT32_MAX}}) {
    for (const Rasterizer& r : {Inside(box), Outline(box), Outline(box, 9), Outline(box, 3000)}) {
      const Counted counted = Count(r, picture);
      EXPECT_FALSE(counted.repeated || counted.outsideClip);
    }
  }
  // Boxes of two pixels or less across, which the canvas draws as rectangles, finish too.
  for (const TRect box : {TRect{0, 0, 1, 1}, TRect{0, 0, 2, 300}, TRect{-5, 0, INT32_MAX, 2}, TRect{0, 0, 1, INT32_MAX}}) {
    for (const Rasterizer& r : {Inside(box), Outline(box), Outline(box, 9)}) {
      const Counted counted = Count(r, picture);
      EXPECT_FALSE(counted.repeated || counted.outsideClip);
    }
  }
}

// Large boxes the rows are walked for: clipping a strip out of them gives the same spans
// as a taller clip, whichever rows the strip starts at.
TEST(Ellipse, LargeBoxesGiveTheSameRowsWhateverTheClip) {
  using Span = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
  const auto spans = [](const Rasterizer& r, const TRect& clip, std::int32_t top, std::int32_t bottom) {
    std::vector<Span> found;
    r(clip, [&](std::int32_t y, std::int32_t x0, std::int32_t x1) {
      if (y >= top && y < bottom) found.emplace_back(y, x0, x1);
    });
    std::sort(found.begin(), found.end());
    return found;
  };
  const TRect box{-20000, -9000, 31000, 12001};
  for (const std::int32_t top : {-9000, -8990, -3000, 1500, 11990}) {
    const TRect strip{-20000, top, 31000, top + 8};
    const TRect tall{-20000, top - 40, 31000, top + 40};
    for (const Rasterizer& r : {Inside(box), Outline(box), Outline(box, 7)}) {
      const std::vector<Span> found = spans(r, strip, strip.Top, strip.Bottom);
      EXPECT_FALSE(found.empty());
      EXPECT_EQ(found, spans(r, tall, strip.Top, strip.Bottom)) << "rows from " << top;
    }
  }
}

// GDI (as wine draws it) squares the width in 32-bit arithmetic for the walk's first error,
// which wraps for boxes wider than 46341 pixels and moves the runs of odd-height boxes by a
// pixel. Observed from GDI under wine: Ellipse(-15274, 849, 37726, 1067), rows 857 to 859 of
// a 1024-pixel-wide picture.
TEST(Ellipse, WideBoxesFollowGdisWrappedSquare) {
  const TRect box{-15274, 849, 37726, 1067}, clip{0, 857, 1024, 860};
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> spans;
  EllipseOutline(box, clip, [&](std::int32_t y, std::int32_t x0, std::int32_t x1) { spans.emplace_back(y, x0, x1); });
  std::sort(spans.begin(), spans.end());
  const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> observed = {
      {857, 944, 1024}, {858, 382, 944}, {859, 0, 382}};
  EXPECT_EQ(spans, observed);
}

// Boxes too large to walk take their rows from the walk's decisions solved row by row. Where
// both can be run they must agree on every row: thin, flat, square and large boxes.
TEST(EllipseQuadrant, SolvedRowsAreTheWalkedRows) {
  const std::pair<std::int64_t, std::int64_t> sizes[] = {
      {3, 3},          {4, 4},          {11, 7},         {3, 9},         {9, 3},          {5, 4},
      {200, 3},        {3, 200},        {3, 40000},      {4, 40000},     {17, 200000},    {40000, 3},
      {40000, 9},      {200000, 17},    {1000, 701},     {4097, 4096},   {8191, 8193},    {5000, 3001},
      {300001, 200000}, {524287, 524287}, {123457, 98765}, {65536, 131071}, {262143, 7}, {77, 262143}};
  for (const auto& [w, h] : sizes) {
    const std::vector<QuadrantRun> walked = WalkedQuadrantRuns(w, h, 0, h), solved = SolvedQuadrantRuns(w, h, 0, h);
    ASSERT_EQ(walked.size(), solved.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
      const bool same = walked[i].present == solved[i].present &&
                        (!walked[i].present || (walked[i].lo == solved[i].lo && walked[i].hi == solved[i].hi));
      ASSERT_TRUE(same) << w << "x" << h << " row " << i + static_cast<std::size_t>(h / 2);
    }
    // Rows solved from anywhere in the quadrant, as the clip asks for them.
    for (const std::int64_t from : {h / 2 + 1, h / 2 + 2, (h / 2 + h) / 2, h - 3}) {
      if (from < h / 2 || from > h - 1) continue;
      const std::vector<QuadrantRun> window = SolvedQuadrantRuns(w, h, from, from + 2);
      for (std::size_t i = 0; i < window.size(); ++i) {
        const QuadrantRun& whole = walked[static_cast<std::size_t>(from - h / 2) + i];
        ASSERT_EQ(window[i].present, whole.present) << w << "x" << h << " from " << from;
        if (whole.present) {
          ASSERT_TRUE(window[i].lo == whole.lo && window[i].hi == whole.hi) << w << "x" << h << " from " << from;
        }
      }
    }
  }
}

// A caller that looks at some columns only may get stand-ins for rows far outside them. On
// boxes too large to walk, with the columns at the box's middle and near its sides: every
// row that differs from the one traced in full lies wholly beyond the columns on both sides,
// and so does its stand-in, which lies inside it, and each side still touches the row before.
TEST(EllipseRows, StandInsLieBeyondTheColumnsAndInsideTheirRows) {
  const struct {
    Box64 box;
    std::int64_t yFrom, yTo, xFrom, xTo;
  } kCases[] = {
      {{-1000000000, 100, 1000000000, 2000000000}, 0, 600, 0, 608},  // the top of a huge circle
      {{-1000000000, -2000000000, 1000000000, 300}, -300, 300, -700, 608},  // its bottom
      {{-5, -3000000, 90000, 3000000}, -400, 400, -100, 200},  // the side of a tall one
      {{-40000, -20000, 60000, 30000}, -25000, -19000, 9000, 11000},  // a strip through the top
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, -2147483000, -2147482000, -300, 300},
  };
  std::size_t standIns = 0;
  for (const auto& c : kCases) {
    const std::vector<EllipseRow> full = EllipseRowsIn(c.box, c.yFrom, c.yTo);
    const std::vector<EllipseRow> some = EllipseRowsIn(c.box, c.yFrom, c.yTo, c.xFrom, c.xTo);
    ASSERT_EQ(full.size(), some.size());
    ASSERT_FALSE(full.empty());
    const auto beyond = [&](const EllipseRow& row) {
      return row.inner + 1 <= c.xFrom && RightRunStart(c.box, row) >= c.xTo;
    };
    for (std::size_t i = 0; i < full.size(); ++i) {
      const EllipseRow &real = full[i], &got = some[i];
      ASSERT_EQ(real.y, got.y);
      if (i > 0 && some[i - 1].y + 1 == got.y) {
        EXPECT_TRUE(got.outer <= some[i - 1].inner + 1 && got.inner + 1 >= some[i - 1].outer) << "row " << got.y;
      }
      if (real.outer == got.outer && real.inner == got.inner) continue;
      ++standIns;
      EXPECT_TRUE(beyond(real) && beyond(got)) << "row " << got.y;
      EXPECT_TRUE(real.outer <= got.outer && got.outer <= got.inner) << "row " << got.y;
    }
  }
  EXPECT_GT(standIns, 0u);  // the cases do come to stand-ins
}

}  // namespace
}  // namespace graphics::raster
