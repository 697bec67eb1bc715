// Rectangles with a 1-pixel pen, FillRect, and the brush styles: every pixel of small
// pictures checked.
#include <gtest/gtest.h>

#include <climits>

#include "PixelTest.h"
#include "graphics/Canvas.h"

namespace graphics {
namespace {

using Art = std::vector<std::string>;

constexpr Pixel kPen = 0x0000FF, kBrush = 0x00FF00;

struct Picture {
  explicit Picture(std::int32_t w, std::int32_t h) : bitmap(w, h), canvas(bitmap) {
    canvas.Pen.SetColor(clBlue);     // 0x0000FF as a pixel
    canvas.Brush.SetColor(clLime);   // 0x00FF00
  }
  Art Pixels() const { return test::Art(bitmap, 0, kPen, kBrush); }
  TBitmap bitmap;
  TCanvas canvas;
};

TEST(Rectangle, OutlineAndInsideAsInTheRules) {
  Picture p(11, 8);
  EXPECT_EQ(p.canvas.Rectangle(2, 2, 9, 6), (TRect{2, 2, 9, 6}));
  EXPECT_EQ(p.Pixels(), (Art{
                            "...........",
                            "...........",
                            "..PPPPPPP..",
                            "..PBBBBBP..",
                            "..PBBBBBP..",
                            "..PPPPPPP..",
                            "...........",
                            "...........",
                        }));
}

// The wide-pen example of docs/pixel-rules.md: the inside is the rectangle minus the outline's bands,
// and the two never overlap or leave a gap.
TEST(Rectangle, WidePenInsideMeetsTheBands) {
  Picture p(40, 18);
  p.canvas.Pen.SetWidth(3);
  p.canvas.Rectangle(34, 14, 22, 4);
  TRect inside;
  for (auto [x, y] : test::PixelsOf(p.bitmap, kBrush)) inside = inside.United({int(x), int(y), int(x) + 1, int(y) + 1});
  EXPECT_EQ(inside, (TRect{24, 6, 32, 12}));
  EXPECT_EQ(test::PixelsOf(p.bitmap, kBrush).size(), 8u * 6u);
  for (std::int32_t y = 3; y <= 14; ++y) {
    for (std::int32_t x = 21; x <= 34; ++x) {
      const bool corner = (x == 21 || x == 34) && (y == 3 || y == 14);
      EXPECT_EQ(p.bitmap.PixelAt(x, y) == 0, corner) << x << "," << y;
    }
  }
  for (const std::int32_t w : {2, 4, 5, 6, 7}) {
    Picture q(40, 30);
    q.canvas.Pen.SetWidth(w);
    q.canvas.Rectangle(10, 8, 31, 24);
    const std::int32_t outer = w / 2, inner = w - 1 - w / 2;  // the band around the outline
    for (std::int32_t y = 8 - outer; y <= 23 + inner; ++y) {
      for (std::int32_t x = 10 - outer; x <= 30 + inner; ++x) {
        const bool band = x <= 10 + inner || x >= 30 - outer || y <= 8 + inner || y >= 23 - outer;
        if (band) continue;  // the band's corners are rounded: see the wide-pen tests
        EXPECT_EQ(q.bitmap.PixelAt(x, y), kBrush) << "width " << w << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(q.bitmap.PixelAt(10 + inner, 16), kPen) << w;
    EXPECT_EQ(q.bitmap.PixelAt(30 - outer, 16), kPen) << w;
  }
}

TEST(Rectangle, CornersInAnyOrderGiveTheSameRectangle) {
  Picture reference(11, 8);
  reference.canvas.Rectangle(2, 2, 9, 6);
  for (const auto& [x1, y1, x2, y2] : {std::tuple{9, 6, 2, 2}, std::tuple{2, 6, 9, 2}, std::tuple{9, 2, 2, 6}}) {
    Picture p(11, 8);
    p.canvas.Rectangle(x1, y1, x2, y2);
    EXPECT_EQ(p.Pixels(), reference.Pixels()) << x1 << "," << y1 << "," << x2 << "," << y2;
  }
}

TEST(Rectangle, OneAndTwoPixelsWideHaveNoInside) {
  Picture p(8, 6);
  p.canvas.Rectangle(1, 1, 2, 5);  // 1 wide
  p.canvas.Rectangle(4, 1, 6, 5);  // 2 wide
  p.canvas.Rectangle(6, 3, 8, 4);  // 1 high
  EXPECT_EQ(p.Pixels(), (Art{
                            "........",
                            ".P..PP..",
                            ".P..PP..",
                            ".P..PPPP",
                            ".P..PP..",
                            "........",
                        }));
}

// Regression (differential test against GDI): GDI strokes a 1-pixel outline as a closed
// polyline through the corner pixels, which for a 1 x 1 box is four empty segments. The
// canvas drew one pixel there; so does an ellipse of that box, drawn as its rectangle.
TEST(Rectangle, OnePixelBoxWithOnePixelPenDrawsNothing) {
  Picture p(4, 4);
  int reports = 0;
  p.canvas.OnChange = [&](const TRect&) { ++reports; };
  EXPECT_TRUE(p.canvas.Rectangle(1, 1, 2, 2).IsEmpty());
  EXPECT_TRUE(p.canvas.Rectangle(3, 3, 2, 2).IsEmpty());
  EXPECT_TRUE(p.canvas.Ellipse(2, 1, 1, 2).IsEmpty());
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(p.Pixels(), (Art{"....", "....", "....", "...."}));
}

TEST(Rectangle, ZeroWidthOrHeightDrawsNothing) {
  Picture p(8, 6);
  int reports = 0;
  p.canvas.OnChange = [&](const TRect&) { ++reports; };
  EXPECT_TRUE(p.canvas.Rectangle(2, 1, 2, 5).IsEmpty());
  EXPECT_TRUE(p.canvas.Rectangle(1, 3, 6, 3).IsEmpty());
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(test::PixelsOf(p.bitmap, kPen).empty());
}

TEST(Rectangle, ClearBrushLeavesTheInsideAlone) {
  Picture p(6, 5);
  p.canvas.Brush.SetStyle(bsClear);
  p.canvas.Rectangle(0, 0, 5, 5);
  EXPECT_EQ(p.Pixels(), (Art{
                            "PPPPP.",
                            "P...P.",
                            "P...P.",
                            "P...P.",
                            "PPPPP.",
                        }));
}

TEST(Rectangle, ClippedRectangleEqualsUnclippedInsideTheClip) {
  // A 40 x 30 picture and a 12 x 9 window onto it at (dx, dy): the same shapes shifted by
  // (-dx, -dy) must give the window's pixels.
  const TRect shapes[] = {{5, 5, 30, 20}, {-3, -4, 8, 7}, {10, 2, 11, 29}, {0, 0, 40, 30}, {20, 15, 39, 29}};
  for (const TRect& s : shapes) {
    for (const TBrushStyle style : {bsSolid, bsClear, bsDiagCross}) {
      Picture big(40, 30);
      big.canvas.Brush.SetStyle(style);
      big.canvas.Rectangle(s.Left, s.Top, s.Right, s.Bottom);
      for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{8, 16}, std::pair{4, 3}, std::pair{28, 21}}) {
        Picture small(12, 9);
        small.canvas.Brush.SetStyle(style);
        small.canvas.Rectangle(s.Left - dx, s.Top - dy, s.Right - dx, s.Bottom - dy);
        for (int y = 0; y < 9; ++y)
          for (int x = 0; x < 12; ++x) {
            // Hatches are anchored at the picture's origin, so compare only offsets that keep the cell.
            if (style == bsDiagCross && (dx % 8 || dy % 8)) continue;
            ASSERT_EQ(small.bitmap.PixelAt(x, y), big.bitmap.PixelAt(x + dx, y + dy))
                << s.Left << "," << s.Top << " at " << x << "," << y << " window " << dx << "," << dy;
          }
      }
    }
  }
}

TEST(FillRect, FillsLeftTopInclusiveRightBottomExclusiveClipped) {
  Picture p(6, 4);
  EXPECT_EQ(p.canvas.FillRect({1, 1, 3, 3}), (TRect{1, 1, 3, 3}));
  EXPECT_EQ(p.canvas.FillRect({4, -10, 100, 1}), (TRect{4, 0, 6, 1}));
  EXPECT_EQ(p.Pixels(), (Art{
                            "....BB",
                            ".BB...",
                            ".BB...",
                            "......",
                        }));
}

// Regression (differential test against GDI): FillRect is a PatBlt, which runs a negative
// width or height the other way from its start, the end excluded: (right, left]. The
// canvas filled nothing for reversed corners, then, normalizing them, one pixel off.
TEST(FillRect, ReversedCornersFillFromTheOtherSide) {
  const std::pair<TRect, Art> cases[] = {
      {{3, 3, 1, 1}, {"......", "......", "..BB..", "..BB.."}},
      {{3, 1, 1, 3}, {"......", "..BB..", "..BB..", "......"}},
      {{1, 3, 3, 1}, {"......", "......", ".BB...", ".BB..."}},
  };
  for (const auto& [r, art] : cases) {
    Picture p(6, 4);
    p.canvas.FillRect(r);
    EXPECT_EQ(p.Pixels(), art) << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
  }
  Picture p(6, 4);
  EXPECT_EQ(p.canvas.FillRect({INT32_MAX - 1, INT32_MAX - 1, 4, 2}), (TRect{5, 3, 6, 4}));
  EXPECT_EQ(p.canvas.FillRect({INT32_MIN, 1, INT32_MIN + 5, 0}), TRect{});
}

// Regression (differential test against GDI): GDI computes the far end of a reversed extent
// as start + 1 in 32 bits; from INT32_MAX it wraps and the fill is empty.
TEST(FillRect, ReversedExtentFromInt32MaxFillsNothing) {
  Picture p(6, 4);
  EXPECT_TRUE(p.canvas.FillRect({INT32_MAX, 0, 2, 4}).IsEmpty());
  EXPECT_TRUE(p.canvas.FillRect({0, INT32_MAX, 6, 1}).IsEmpty());
  EXPECT_EQ(p.Pixels(), (Art{"......", "......", "......", "......"}));
}

TEST(FillRect, EmptyOrOutsideFillsNothing) {
  Picture p(6, 4);
  int reports = 0;
  p.canvas.OnChange = [&](const TRect&) { ++reports; };
  EXPECT_TRUE(p.canvas.FillRect({3, 1, 3, 3}).IsEmpty());
  EXPECT_TRUE(p.canvas.FillRect({1, 3, 5, 3}).IsEmpty());
  EXPECT_TRUE(p.canvas.FillRect({6, 0, 10, 4}).IsEmpty());
  EXPECT_TRUE(p.canvas.FillRect({-5, -5, 0, 0}).IsEmpty());
  EXPECT_EQ(reports, 0);
}

TEST(FillRect, ClearBrushPaintsAndReportsNothing) {
  Picture p(6, 4);
  p.canvas.Brush.SetStyle(bsClear);
  int reports = 0;
  p.canvas.OnChange = [&](const TRect&) { ++reports; };
  EXPECT_TRUE(p.canvas.FillRect({0, 0, 6, 4}).IsEmpty());
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(test::PixelsOf(p.bitmap, kBrush).empty());
}

TEST(FillRect, WholeInt32RangeIsClippedAtOnce) {
  Picture p(7, 5);
  EXPECT_EQ(p.canvas.FillRect({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}), (TRect{0, 0, 7, 5}));
  EXPECT_EQ(test::PixelsOf(p.bitmap, kBrush).size(), 35u);
}

struct HatchCase {
  const char* name;
  TBrushStyle style;
  Art cell;  // rows y mod 8, columns x mod 8
};

void PrintTo(const HatchCase& c, std::ostream* os) { *os << c.name; }

const HatchCase kHatchCases[] = {
    {"horizontal", bsHorizontal, {"........", "........", "........", "BBBBBBBB", "........", "........", "........", "........"}},
    {"vertical", bsVertical, {"....B...", "....B...", "....B...", "....B...", "....B...", "....B...", "....B...", "....B..."}},
    {"fdiagonal", bsFDiagonal, {"B.......", ".B......", "..B.....", "...B....", "....B...", ".....B..", "......B.", ".......B"}},
    {"bdiagonal", bsBDiagonal, {".......B", "......B.", ".....B..", "....B...", "...B....", "..B.....", ".B......", "B......."}},
    {"cross", bsCross, {"....B...", "....B...", "....B...", "BBBBBBBB", "....B...", "....B...", "....B...", "....B..."}},
    {"diagcross", bsDiagCross, {"B......B", ".B....B.", "..B..B..", "...BB...", "...BB...", "..B..B..", ".B....B.", "B......B"}},
};

class HatchCases : public testing::TestWithParam<HatchCase> {};

// The cell is anchored at the picture's origin: a fill that starts at an odd place shows
// the cell of its absolute coordinates, and leaves the other pixels as they were.
TEST_P(HatchCases, CellAnchoredAtTheOriginWithTransparentBackground) {
  const HatchCase& c = GetParam();
  constexpr Pixel kOld = 0x0000FF;
  TBitmap bitmap = test::Filled(29, 27, kOld);
  TCanvas canvas(bitmap);
  canvas.Brush.SetColor(clLime);
  canvas.Brush.SetStyle(c.style);
  const TRect area{3, 5, 27, 26};
  const TRect changed = canvas.FillRect(area);
  TRect painted;
  for (std::int32_t y = 0; y < 27; ++y) {
    for (std::int32_t x = 0; x < 29; ++x) {
      const bool set = area.Contains(x, y) && c.cell[y % 8][x % 8] == 'B';
      ASSERT_EQ(bitmap.PixelAt(x, y), set ? kBrush : kOld) << x << "," << y;
      if (set) painted = painted.United({x, y, x + 1, y + 1});
    }
  }
  EXPECT_EQ(changed, painted);
}

// Regression: negative coordinates must map to cells by y mod 8 in [0, 8), never negative.
TEST_P(HatchCases, ShapesAtNegativeCoordinatesLineUp) {
  const HatchCase& c = GetParam();
  TBitmap whole(16, 16), shifted(16, 16);
  TCanvas a(whole), b(shifted);
  for (TCanvas* canvas : {&a, &b}) {
    canvas->Brush.SetColor(clLime);
    canvas->Brush.SetStyle(c.style);
    canvas->Pen.SetColor(clLime);
  }
  a.Rectangle(-20, -19, 16, 16);
  b.Rectangle(-21, -18, 17, 17);
  for (std::int32_t y = 0; y < 15; ++y)
    for (std::int32_t x = 0; x < 15; ++x) ASSERT_EQ(whole.PixelAt(x, y), shifted.PixelAt(x, y)) << x << "," << y;
}

// Runs of every length up to 40 pixels from every start within a cell and a half, on every
// row of the cell: the cell's pixels in the run take the colour, nothing else changes, and
// the rectangle reported is the box of the pixels set. (Runs are written in blocks of 16
// pixels where the processor allows: the ends of the blocks fall on every column here.)
TEST_P(HatchCases, EveryRunPaintsItsCellColumnsOnly) {
  const HatchCase& c = GetParam();
  constexpr Pixel kOld = 0x0000FF;
  for (std::int32_t y = 0; y < 8; ++y) {
    for (std::int32_t x0 = 0; x0 < 12; ++x0) {
      for (std::int32_t length = 1; length <= 40; ++length) {
        TBitmap bitmap = test::Filled(64, 8, kOld);
        TCanvas canvas(bitmap);
        canvas.Brush.SetColor(clLime);
        canvas.Brush.SetStyle(c.style);
        const TRect changed = canvas.FillRect({x0, y, x0 + length, y + 1});
        TRect painted;
        for (std::int32_t py = 0; py < 8; ++py) {
          for (std::int32_t x = 0; x < 64; ++x) {
            const bool set = py == y && x >= x0 && x < x0 + length && c.cell[y][x % 8] == 'B';
            ASSERT_EQ(bitmap.PixelAt(x, py), set ? kBrush : kOld) << "run " << x0 << "+" << length << " row " << y << " at " << x;
            if (set) painted = painted.United({x, y, x + 1, y + 1});
          }
        }
        ASSERT_EQ(changed, painted) << "run " << x0 << "+" << length << " row " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Gdi, HatchCases, testing::ValuesIn(kHatchCases),
                         [](const testing::TestParamInfo<HatchCase>& info) { return std::string(info.param.name); });

TEST(Rectangle, HatchedInsideBelowThePen) {
  Picture p(10, 6);
  p.canvas.Brush.SetStyle(bsVertical);  // column 4
  p.canvas.Rectangle(0, 0, 10, 6);
  EXPECT_EQ(p.Pixels(), (Art{
                            "PPPPPPPPPP",
                            "P...B....P",
                            "P...B....P",
                            "P...B....P",
                            "P...B....P",
                            "PPPPPPPPPP",
                        }));
}

}  // namespace
}  // namespace graphics
