// 1-pixel lines: GDI's Bresenham in every octant, the end point left out, and clipping that
// keeps the exact pixels of the unclipped line.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "PixelTest.h"
#include "graphics/Canvas.h"
#include "raster/Line.h"

namespace graphics {
namespace {

using test::GdiLine;
using test::Points;

constexpr Pixel kPen = 0xFFFFFF;

// Draws a line from a to b with a white 1-pixel pen on a black bitmap; returns the lit pixels.
Points DrawLine(std::int32_t w, std::int32_t h, TPoint a, TPoint b, TRect* changed = nullptr) {
  TBitmap bitmap(w, h);
  TCanvas canvas(bitmap);
  canvas.Pen.SetColor(clWhite);
  canvas.MoveTo(a.X, a.Y);
  const TRect r = canvas.LineTo(b.X, b.Y);
  if (changed) *changed = r;
  return test::PixelsOf(bitmap, kPen);
}

// The pixels of the unclipped line that lie in [0, w) x [0, h).
Points Expected(std::int32_t w, std::int32_t h, TPoint a, TPoint b) {
  Points points;
  for (auto [x, y] : GdiLine(a.X, a.Y, b.X, b.Y)) {
    if (x >= 0 && x < w && y >= 0 && y < h) points.insert({x, y});
  }
  return points;
}

struct LineCase {
  const char* name;
  TPoint a, b;
  std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << ": (" << c.a.X << ", " << c.a.Y << ") to (" << c.b.X << ", " << c.b.Y << ")";
}

// The examples of docs/pixel-rules.md, and one row per octant with its reverse.
const LineCase kLineCases[] = {
    {"rules_x_major", {0, 0}, {10, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 3}}},
    {"rules_y_major", {0, 0}, {3, 10}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}}},
    {"rules_rising", {0, 10}, {10, 7}, {{0, 10}, {1, 10}, {2, 9}, {3, 9}, {4, 9}, {5, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 7}}},
    {"octant1", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
    {"octant1_reversed_is_octant5", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
    {"octant2", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    {"octant2_reversed_is_octant6", {2, 4}, {0, 0}, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
    {"octant3", {0, 0}, {-2, 4}, {{0, 0}, {-1, 1}, {-1, 2}, {-2, 3}}},
    {"octant3_reversed_is_octant7", {-2, 4}, {0, 0}, {{-2, 4}, {-2, 3}, {-1, 2}, {-1, 1}}},
    {"octant4", {0, 0}, {-4, 2}, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}}},
    {"octant4_reversed_is_octant8", {-4, 2}, {0, 0}, {{-4, 2}, {-3, 1}, {-2, 1}, {-1, 0}}},
    {"diagonal_down_right", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
    {"diagonal_up_left", {3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}}},
    {"diagonal_down_left", {0, 0}, {-3, 3}, {{0, 0}, {-1, 1}, {-2, 2}}},
    {"diagonal_up_right", {0, 0}, {3, -3}, {{0, 0}, {1, -1}, {2, -2}}},
    {"horizontal_left_to_right", {2, 0}, {5, 0}, {{2, 0}, {3, 0}, {4, 0}}},
    {"horizontal_right_to_left", {5, 0}, {2, 0}, {{5, 0}, {4, 0}, {3, 0}}},
    {"vertical_down", {0, 2}, {0, 5}, {{0, 2}, {0, 3}, {0, 4}}},
    {"vertical_up", {0, 5}, {0, 2}, {{0, 5}, {0, 4}, {0, 3}}},
    {"one_pixel", {7, 7}, {8, 7}, {{7, 7}}},
    {"zero_length", {7, 7}, {7, 7}, {}},
};

class LineCases : public testing::TestWithParam<LineCase> {};

TEST_P(LineCases, LightsExactlyThesePixels) {
  const LineCase& c = GetParam();
  // Shifted into the middle of a 40 x 40 picture so that every octant stays inside.
  constexpr std::int32_t kShift = 20;
  Points expected;
  for (auto [x, y] : c.pixels) expected.insert({x + kShift, y + kShift});
  EXPECT_EQ(DrawLine(40, 40, {c.a.X + kShift, c.a.Y + kShift}, {c.b.X + kShift, c.b.Y + kShift}), expected);
  // The table and the rule-book loop agree too.
  Points fromRules;
  for (auto [x, y] : GdiLine(c.a.X, c.a.Y, c.b.X, c.b.Y)) fromRules.insert({x + kShift, y + kShift});
  EXPECT_EQ(fromRules, expected);
}

INSTANTIATE_TEST_SUITE_P(Gdi, LineCases, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Every line between points of a 13 x 13 grid inside a 13 x 13 picture: the canvas draws what
// the rule-book loop does, and each minor coordinate is the nearest integer to the ideal
// line with exact halves going to the smaller coordinate.
TEST(Line, AllShortLinesMatchTheRules) {
  for (std::int32_t x1 = 0; x1 < 13; ++x1)
    for (std::int32_t y1 = 0; y1 < 13; ++y1)
      for (std::int32_t x2 = 0; x2 < 13; ++x2)
        for (std::int32_t y2 = 0; y2 < 13; ++y2) {
          const auto pixels = GdiLine(x1, y1, x2, y2);
          Points expected(pixels.begin(), pixels.end());
          ASSERT_EQ(DrawLine(13, 13, {x1, y1}, {x2, y2}), expected) << x1 << "," << y1 << " -> " << x2 << "," << y2;

          const std::int64_t dx = x2 - x1, dy = y2 - y1;
          const bool xMajor = std::abs(dx) > std::abs(dy);
          for (auto [x, y] : pixels) {
            // minor = nearest to start + d_minor * t / d_major, halves down.
            const std::int64_t j = xMajor ? x - x1 : y - y1;
            const std::int64_t major = xMajor ? dx : dy, start = xMajor ? y1 : x1, dminor = xMajor ? dy : dx;
            const std::int64_t num = (start * major + dminor * j) * (major < 0 ? -1 : 1);
            const std::int64_t den = major < 0 ? -major : major;
            const std::int64_t twice = 2 * num + den - 1;  // floor((2 num + den - 1) / 2 den)
            const std::int64_t nearest = twice >= 0 ? twice / (2 * den) : -((-twice + 2 * den - 1) / (2 * den));
            ASSERT_EQ(xMajor ? y : x, nearest) << x1 << "," << y1 << " -> " << x2 << "," << y2;
          }
        }
}

TEST(Line, ReversedLineLightsTheSamePixelsButItsOwnStart) {
  for (std::int32_t x1 = 0; x1 < 11; ++x1)
    for (std::int32_t y1 = 0; y1 < 11; ++y1)
      for (std::int32_t x2 = 0; x2 < 11; ++x2)
        for (std::int32_t y2 = 0; y2 < 11; ++y2) {
          if (x1 == x2 && y1 == y2) continue;
          Points forward = DrawLine(11, 11, {x1, y1}, {x2, y2});
          Points backward = DrawLine(11, 11, {x2, y2}, {x1, y1});
          forward.insert({x2, y2});
          backward.insert({x1, y1});
          ASSERT_EQ(forward, backward) << x1 << "," << y1 << " <-> " << x2 << "," << y2;
        }
}

TEST(Line, ClippedLineEqualsUnclippedInsideTheClip) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<std::int32_t> coord(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    const TPoint a{coord(random), coord(random)}, b{coord(random), coord(random)};
    TRect changed;
    const Points drawn = DrawLine(37, 23, a, b, &changed);
    const Points expected = Expected(37, 23, a, b);
    ASSERT_EQ(drawn, expected) << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
    TRect box;
    for (auto [x, y] : expected) box = box.United({int(x), int(y), int(x) + 1, int(y) + 1});
    ASSERT_EQ(changed, box);
  }
}

TEST(Line, ClipEntersAtEveryEdgeInEveryOctant) {
  // Lines through a 9 x 7 picture from points all around it, in both directions.
  for (std::int32_t x1 = -12; x1 <= 20; x1 += 1)
    for (std::int32_t y1 = -12; y1 <= 18; y1 += 3)
      for (std::int32_t x2 = -12; x2 <= 20; x2 += 4)
        for (std::int32_t y2 = -12; y2 <= 18; y2 += 1) {
          ASSERT_EQ(DrawLine(9, 7, {x1, y1}, {x2, y2}), Expected(9, 7, {x1, y1}, {x2, y2}))
              << x1 << "," << y1 << " -> " << x2 << "," << y2;
        }
}

// The pixels of a line in a w x h picture, computed per column (or row) of the picture with
// 128-bit arithmetic from the nearest-integer rule: an oracle for lines of any length.
Points ExpectedLong(std::int32_t w, std::int32_t h, TPoint a, TPoint b) {
  __extension__ typedef __int128 I;
  Points points;
  const I dx = I{b.X} - a.X, dy = I{b.Y} - a.Y;
  if (dx == 0 && dy == 0) return points;
  const bool xMajor = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy);
  const I major = xMajor ? dx : dy, dminor = xMajor ? dy : dx;
  const I majorStart = xMajor ? a.X : a.Y, minorStart = xMajor ? a.Y : a.X;
  const I den = major < 0 ? -major : major;
  const std::int32_t majorSize = xMajor ? w : h, minorSize = xMajor ? h : w;
  for (std::int32_t m = 0; m < majorSize; ++m) {
    const I j = (m - majorStart) * (major < 0 ? -1 : 1);  // step index
    if (j < 0 || j >= den) continue;
    const I num = (minorStart * major + dminor * (m - majorStart)) * (major < 0 ? -1 : 1);
    const I twice = 2 * num + den - 1;
    const I minor = twice >= 0 ? twice / (2 * den) : -((-twice + 2 * den - 1) / (2 * den));
    if (minor < 0 || minor >= minorSize) continue;
    points.insert(xMajor ? std::pair<std::int64_t, std::int64_t>{m, std::int64_t(minor)}
                         : std::pair<std::int64_t, std::int64_t>{std::int64_t(minor), m});
  }
  return points;
}

TEST(Line, OracleAgreesWithTheRulesOnShortLines) {
  std::mt19937 random(99);
  std::uniform_int_distribution<std::int32_t> coord(-60, 60);
  for (int i = 0; i < 5000; ++i) {
    const TPoint a{coord(random), coord(random)}, b{coord(random), coord(random)};
    ASSERT_EQ(ExpectedLong(31, 29, a, b), Expected(31, 29, a, b));
  }
}

// Regression: the entry point into the picture of a line that starts billions of pixels
// away needs 2 * dminor * j, which overflows 64 bits; the canvas must still light exactly
// the pixels of the unclipped line, and at once.
TEST(Line, EntryPointFromFarOutsideDoesNotOverflow) {
  const std::int32_t lo = INT32_MIN, hi = INT32_MAX;
  const TPoint far[] = {{lo, lo}, {hi, hi}, {lo, hi}, {hi, lo}, {lo, 3}, {hi, 5}, {7, lo}, {9, hi},
                        {lo, lo + 1}, {hi, hi - 7}, {lo / 2, hi}, {hi / 3, lo}, {-1000000007, 999999937}};
  const TPoint near[] = {{0, 0}, {5, 7}, {63, 47}, {-1, -1}, {64, 48}, {31, 0}, {hi, hi}, {lo, lo}};
  for (const TPoint a : far) {
    for (const TPoint b : near) {
      for (const bool reversed : {false, true}) {
        const TPoint from = reversed ? b : a, to = reversed ? a : b;
        ASSERT_EQ(DrawLine(64, 48, from, to), ExpectedLong(64, 48, from, to))
            << from.X << "," << from.Y << " -> " << to.X << "," << to.Y;
      }
    }
  }
}

TEST(Line, RandomHugeLinesMatchTheOracle) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<std::int32_t> near(-100, 100);
  for (int i = 0; i < 3000; ++i) {
    // One end anywhere, the other near the picture, so that most lines cross it.
    const TPoint a{any(random), any(random)}, b{near(random), near(random)};
    ASSERT_EQ(DrawLine(40, 30, a, b), ExpectedLong(40, 30, a, b)) << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
    // Steep and shallow lines through the picture with both ends far away.
    const TPoint c{any(random), near(random)}, d{any(random), near(random)};
    ASSERT_EQ(DrawLine(40, 30, c, d), ExpectedLong(40, 30, c, d)) << c.X << "," << c.Y << " -> " << d.X << "," << d.Y;
    const TPoint e{near(random), any(random)}, f{near(random), any(random)};
    ASSERT_EQ(DrawLine(40, 30, e, f), ExpectedLong(40, 30, e, f)) << e.X << "," << e.Y << " -> " << f.X << "," << f.Y;
  }
}

// Long lines are plotted as several walks side by side, each started from its own pixel:
// lines of every slope and length across a larger picture, clipped or not, against the oracle.
TEST(Line, LongLinesMatchTheOracle) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> x(-150, 450), y(-100, 300);
  for (int i = 0; i < 3000; ++i) {
    const TPoint a{x(random), y(random)}, b{x(random), y(random)};
    ASSERT_EQ(DrawLine(300, 200, a, b), ExpectedLong(300, 200, a, b)) << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
  }
}

TEST(Line, MinorOffsetIsExactAtTheLimits) {
  const std::uint64_t max = 0xFFFFFFFFu;
  EXPECT_EQ(raster::MinorOffset(max - 1, max, max, 0), static_cast<std::int64_t>(max - 1));
  EXPECT_EQ(raster::MinorOffset(max - 1, max - 1, max, 0), static_cast<std::int64_t>(max - 2));
  EXPECT_EQ(raster::MinorOffset(1, 1, 2, 0), 0);  // half: down without bias
  EXPECT_EQ(raster::MinorOffset(1, 1, 2, 1), 1);  // and up with it
}

TEST(Line, LineToMovesThePenEvenWhenNothingIsDrawn) {
  TBitmap bitmap(10, 10);
  TCanvas canvas(bitmap);
  canvas.MoveTo(-50, -50);
  EXPECT_TRUE(canvas.LineTo(-40, -60).IsEmpty());
  EXPECT_EQ(canvas.PenPos(), (TPoint{-40, -60}));
}

TEST(Line, PolylineLeavesOutOnlyItsLastPoint) {
  TBitmap bitmap(10, 10);
  TCanvas canvas(bitmap);
  canvas.Pen.SetColor(clWhite);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  canvas.LineTo(5, 5);
  EXPECT_EQ(test::PixelsOf(bitmap, kPen), (Points{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}));
}

}  // namespace
}  // namespace graphics
