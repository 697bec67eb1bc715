// Wide round pens: the disc, lines and rectangle outlines, against GDI-RULES.md and pictures
// observed from GDI, plus each pixel once, clipping, direction and extreme coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "SpanTest.h"
#include "raster/WidePen.h"

namespace graphics::raster {
namespace {

using namespace spantest;

Pixels FromArt(const std::vector<std::string>& art, std::int64_t left, std::int64_t top) {
  Pixels pixels;
  for (std::size_t row = 0; row < art.size(); ++row) {
    for (std::size_t col = 0; col < art[row].size(); ++col) {
      if (art[row][col] == '#') pixels.insert({left + static_cast<std::int64_t>(col), top + static_cast<std::int64_t>(row)});
    }
  }
  return pixels;
}

Rasterizer Line(TPoint a, TPoint b, std::int32_t width) {
  return [=](const TRect& clip, const SpanSink& sink) { WideLine(a, b, width, clip, sink); };
}
Rasterizer RectangleOutline(TRect box, std::int32_t width) {
  return [=](const TRect& clip, const SpanSink& sink) { WideRectangleOutline(box, width, clip, sink); };
}

// The number of pixels on each row, top to bottom.
std::vector<std::int64_t> RowWidths(const Pixels& pixels) {
  std::map<std::int64_t, std::int64_t> perRow;
  for (const auto& [x, y] : pixels) ++perRow[y];
  std::vector<std::int64_t> widths;
  for (const auto& [y, n] : perRow) widths.push_back(n);
  return widths;
}

struct DiscCase {
  std::int32_t width;
  std::vector<std::int64_t> rows;
};

// GDI-RULES.md: w = 2 a 2x2 square, 3 a plus, 4 and 5 the square minus its corners, then
// rows 2,4,6,6,4,2 and 3,5,7,7,7,5,3; the rest observed from GDI under wine.
const DiscCase kDiscs[] = {
    {1, {1}},
    {2, {2, 2}},
    {3, {1, 3, 1}},
    {4, {2, 4, 4, 2}},
    {5, {3, 5, 5, 5, 3}},
    {6, {2, 4, 6, 6, 4, 2}},
    {7, {3, 5, 7, 7, 7, 5, 3}},
    {8, {4, 6, 8, 8, 8, 8, 6, 4}},
    {9, {3, 7, 7, 9, 9, 9, 7, 7, 3}},
    {12, {4, 8, 10, 10, 12, 12, 12, 12, 10, 10, 8, 4}},
    {13, {5, 7, 9, 11, 13, 13, 13, 13, 13, 11, 9, 7, 5}},
};

TEST(WidePen, ZeroLengthLineIsTheDisc) {
  for (const DiscCase& c : kDiscs) {
    const Painted disc = Paint(Line({20, 30}, {20, 30}, c.width));
    EXPECT_FALSE(disc.repeated || disc.outsideClip);
    EXPECT_EQ(RowWidths(disc.pixels), c.rows) << "width " << c.width;
    // The disc's box starts width / 2 above and left of the point.
    EXPECT_EQ(disc.pixels.begin()->first, 20 - c.width / 2) << "width " << c.width;
    std::int64_t top = INT64_MAX;
    for (const auto& p : disc.pixels) top = std::min(top, p.second);
    EXPECT_EQ(top, 30 - c.width / 2) << "width " << c.width;
  }
}

struct PictureCase {
  const char* name;
  Rasterizer rasterize;
  std::int64_t left, top;
  std::vector<std::string> art;
};

// The rectangle of GDI-RULES.md, and shapes observed by drawing them with GDI under wine (a
// geometric pen with round caps and joins on a 32-bit DIB section), copied out as they came.
const PictureCase kPictures[] = {
    {"rules_rectangle_width3", RectangleOutline({22, 4, 34, 14}, 3), 21, 3,
     {".############.", "##############", "##############", "###........###", "###........###", "###........###",
      "###........###", "###........###", "###........###", "##############", "##############", ".############."}},
    {"observed_rectangle_width2", RectangleOutline({2, 2, 9, 6}, 2), 1, 1,
     {"########", "########", "##....##", "########", "########"}},
    {"observed_rectangle_width4", RectangleOutline({0, 0, 10, 7}, 4), -2, -2,
     {".###########.", "#############", "#############", "#############", "####.....####", "####.....####",
      "#############", "#############", "#############", ".###########."}},
    {"observed_rectangle_one_pixel_wide", RectangleOutline({0, 0, 1, 4}, 5), -2, -2,
     {".###.", "#####", "#####", "#####", "#####", "#####", "#####", ".###."}},
    {"observed_steep_up_right_width2", Line({0, 0}, {9, -31}, 2), -1, -32,
     {".........##", ".........##", ".........##", ".........##", ".........##", "........###", "........##.",
      "........##.", ".......###.", ".......##..", ".......##..", ".......##..", "......###..", "......##...",
      "......##...", ".....###...", ".....##....", ".....##....", ".....##....", "....###....", "....##.....",
      "....##.....", "...###.....", "...##......", "...##......", "...##......", "..###......", "..##.......",
      "..##.......", ".###.......", ".##........", "###........", "###........"}},
    {"observed_down_left_width3", Line({0, 0}, {-7, 5}, 3), -8, -1,
     {"........#.", "......####", ".....####.", "...######.", "..######..", "#######...", "#####.....", ".###......"}},
    {"observed_shallow_width4", Line({0, 0}, {10, 3}, 4), -2, -2,
     {".##...........", "#######.......", "##########....", ".############.", ".#############", ".....#########",
      "........#####."}},
    {"observed_shallow_width5", Line({0, 0}, {10, 3}, 5), -2, -2,
     {".######........", "##########.....", "#############..", "##############.", ".##############",
      ".....##########", "........#######", "...........###."}},
    {"observed_steep_width6", Line({0, 0}, {3, 10}, 6), -3, -3,
     {"..##.....", ".####....", "######...", "#######..", "#######..", ".######..", ".#######.", ".#######.",
      "..######.", "..#######", "..#######", "...######", "...######", "...######", "....####.", ".....##.."}},
    {"observed_diagonal_width8", Line({0, 0}, {6, 6}, 8), -4, -4,
     {"..####........", ".######.......", "########......", "#########.....", "##########....", "###########...",
      ".###########..", ".############.", "..############", "...###########", "....##########", ".....#########",
      "......#######.", "........####.."}},
    {"observed_steep_down_left_width9", Line({0, 0}, {-3, 12}, 9), -7, -4,
     {"......###...", "....#######.", "....#######.", "...#########", "...#########", "...#########",
      "...#########", "..##########", "..##########", "..##########", "..#########.", ".##########.",
      ".##########.", ".##########.", ".#########..", "##########..", "##########..", "##########..",
      ".#######....", ".#######....", "...###......"}},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class WidePenPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(WidePenPictures, PaintsExactlyThePicture) {
  const PictureCase& c = GetParam();
  const Painted painted = Paint(c.rasterize);
  EXPECT_FALSE(painted.repeated || painted.outsideClip);
  EXPECT_EQ(painted.pixels, FromArt(c.art, c.left, c.top));
}

INSTANTIATE_TEST_SUITE_P(WidePen, WidePenPictures, testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// GDI's band does not depend on which end the line starts from.
TEST(WidePen, LineIsTheSameBothWays) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> coord(-40, 40), width(2, 40);
  for (int i = 0; i < 400; ++i) {
    const TPoint a{coord(random), coord(random)}, b{coord(random), coord(random)};
    const std::int32_t w = width(random);
    ASSERT_EQ(Paint(Line(a, b, w)).pixels, Paint(Line(b, a, w)).pixels)
        << a.X << "," << a.Y << " " << b.X << "," << b.Y << " width " << w;
  }
}

// Both ends get their disc, so a wide line paints its end point.
TEST(WidePen, LineCoversBothEndDiscs) {
  std::mt19937 random(5);
  std::uniform_int_distribution<std::int32_t> coord(-50, 50), width(2, 30);
  for (int i = 0; i < 200; ++i) {
    const TPoint a{coord(random), coord(random)}, b{coord(random), coord(random)};
    const std::int32_t w = width(random);
    const Pixels line = Paint(Line(a, b, w)).pixels;
    for (const TPoint end : {a, b}) {
      for (const auto& p : Paint(Line(end, end, w)).pixels) ASSERT_TRUE(line.count(p)) << "width " << w;
    }
  }
}

TEST(WidePen, ClippedIsUnclippedWithinTheClip) {
  std::mt19937 random(3);
  std::uniform_int_distribution<std::int32_t> coord(-60, 60), size(1, 40), width(2, 30);
  for (int i = 0; i < 300; ++i) {
    const TPoint a{coord(random), coord(random)}, b{coord(random), coord(random)};
    const TRect box{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    const std::int32_t w = width(random);
    TRect clip{coord(random), coord(random), 0, 0};
    clip.Right = clip.Left + size(random);
    clip.Bottom = clip.Top + size(random);
    for (const Rasterizer& r : {Line(a, b, w), RectangleOutline(box, w)}) {
      const Painted clipped = Paint(r, clip);
      Pixels expected;
      for (const auto& [x, y] : Paint(r).pixels) {
        if (clip.Contains(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))) expected.insert({x, y});
      }
      EXPECT_FALSE(clipped.repeated || clipped.outsideClip);
      ASSERT_EQ(clipped.pixels, expected) << a.X << "," << a.Y << " " << b.X << "," << b.Y << " width " << w;
    }
  }
}

TEST(WidePen, EmptyRectangleDrawsNothing) {
  EXPECT_TRUE(Paint(RectangleOutline({5, 5, 5, 20}, 7)).pixels.empty());
  EXPECT_TRUE(Paint(RectangleOutline({5, 5, 20, 5}, 7)).pixels.empty());
}

// Any 32-bit end points and widths: each pixel once and inside the clip, with results that
// can be told without drawing the shape. (Walking the shape instead would not finish within
// the test's timeout.)
TEST(WidePen, ExtremeCoordinatesAndWidthsAreSafe) {
  const TRect picture{0, 0, 608, 496};
  const TPoint corners[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX},
                            {INT32_MAX, INT32_MIN}, {0, 0},                 {300, 200}};
  for (const TPoint a : corners) {
    for (const TPoint b : corners) {
      for (const std::int32_t w : {2, 3, 50, 1 << 20, INT32_MAX}) {
        for (const Rasterizer& r : {Line(a, b, w), RectangleOutline({std::min(a.X, b.X), std::min(a.Y, b.Y),
                                                                     std::max(a.X, b.X), std::max(a.Y, b.Y)},
                                                                    w)}) {
          const Counted counted = Count(r, picture);
          EXPECT_FALSE(counted.repeated || counted.outsideClip);
        }
      }
    }
  }
  // The whole-plane diagonal with a 50-pixel pen crosses the picture as a band of the same
  // shape as a short line's band.
  const Pixels longLine = Paint(Line({INT32_MIN, INT32_MIN}, {INT32_MAX - 1, INT32_MAX - 1}, 50), picture).pixels;
  const Pixels shortLine = Paint(Line({-1000, -1000}, {1000, 1000}, 50), picture).pixels;
  EXPECT_EQ(longLine, shortLine);
  // A horizontal line across everything: rows y - 25 .. y + 24, every column.
  EXPECT_EQ(Count(Line({INT32_MIN, 100}, {INT32_MAX, 100}, 50), picture).pixels, 608 * 50);
  // A pen wider than the plane paints every pixel of the picture.
  EXPECT_EQ(Count(Line({300, 200}, {300, 200}, INT32_MAX), picture).pixels, 608 * 496);
}

}  // namespace
}  // namespace graphics::raster
