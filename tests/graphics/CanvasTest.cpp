// The canvas as a whole: Draw, the changed rectangle it reports, system colours taken at
// each operation, and any 32-bit input being safe and cheap.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <span>
#include <string>

#include "EllipseSpans.h"
#include "PixelTest.h"
#include "graphics/Canvas.h"
#include "raster/Ellipse.h"

namespace graphics {
namespace {

TEST(Draw, EmptySnapshotDrawsAndReportsNothing) {
  TBitmap picture = test::Filled(6, 4, 0x123456);
  TCanvas canvas(picture);
  int reports = 0;
  canvas.OnChange = [&](const TRect&) { ++reports; };
  const TBitmap empty;
  EXPECT_TRUE(canvas.Draw(0, 0, empty).IsEmpty());
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(test::SamePixels(picture, test::Filled(6, 4, 0x123456)));
}

TEST(Draw, CopiesOpaquelyAtAnOffsetAndClips) {
  TBitmap picture(6, 4);
  TCanvas canvas(picture);
  TBitmap source = test::Filled(3, 3, 0);  // black pixels overwrite too: the copy is opaque
  TBitmap white = test::Filled(6, 4, 0xFFFFFF);
  canvas.Draw(0, 0, white);
  EXPECT_EQ(canvas.Draw(4, -1, source), (TRect{4, 0, 6, 2}));
  EXPECT_EQ(test::Art(picture, 0xFFFFFF, 0), (std::vector<std::string>{"....PP", "....PP", "......", "......"}));
}

TEST(Draw, PuttingTheSnapshotBackRestoresThePictureAndKeepsTheSnapshot) {
  TBitmap picture(20, 10);
  TCanvas canvas(picture);
  canvas.Brush.SetColor(clRed);
  canvas.FillRect({2, 2, 8, 8});
  TBitmap snapshot;
  snapshot.Assign(picture);
  for (int move = 0; move < 4; ++move) {
    canvas.Draw(0, 0, snapshot);
    canvas.Pen.SetColor(clWhite);
    canvas.Rectangle(move, move, 15 + move, 9);
  }
  const TRect restored = canvas.Draw(0, 0, snapshot);
  EXPECT_EQ(restored, (TRect{3, 3, 18, 9}));  // only what the last rectangle changed
  EXPECT_TRUE(test::SamePixels(picture, snapshot));
  EXPECT_EQ(test::PixelsOf(snapshot, 0xFF0000).size(), 36u);
}

TEST(OnChange, ReportsTheClippedRectangleOfEachOperationOnce) {
  TBitmap picture(20, 10);
  TCanvas canvas(picture);
  std::vector<TRect> reports;
  canvas.OnChange = [&](const TRect& r) { reports.push_back(r); };
  canvas.MoveTo(-5, 3);
  canvas.LineTo(30, 3);
  canvas.Rectangle(15, 5, 25, 15);
  canvas.FillRect({-1, -1, 2, 2});
  EXPECT_EQ(reports, (std::vector<TRect>{{0, 3, 20, 4}, {15, 5, 20, 10}, {0, 0, 2, 2}}));
}

// Black over a picture that nothing has drawn on writes no pixel but is reported like any
// fill; once anything is drawn, a black fill paints again.
TEST(OnChange, BlackFillOverANewPictureIsReportedAndLaterFillsPaint) {
  TBitmap picture(20, 10);
  TCanvas canvas(picture);
  std::vector<TRect> reports;
  canvas.OnChange = [&](const TRect& r) { reports.push_back(r); };
  canvas.Brush.SetColor(clBlack);
  EXPECT_EQ(canvas.FillRect({-5, -5, 100, 100}), (TRect{0, 0, 20, 10}));
  EXPECT_TRUE(picture.Blank());

  canvas.Pen.SetColor(clRed);
  canvas.MoveTo(2, 2);
  canvas.LineTo(9, 2);
  canvas.FillRect({0, 0, 20, 10});
  EXPECT_EQ(reports, (std::vector<TRect>{{0, 0, 20, 10}, {2, 2, 9, 3}, {0, 0, 20, 10}}));
  EXPECT_EQ(test::PixelsOf(picture, 0).size(), 200u);
}

TEST(OnChange, NothingIsReportedWhenNothingChanged) {
  TBitmap picture(20, 10);
  TCanvas canvas(picture);
  int reports = 0;
  canvas.OnChange = [&](const TRect&) { ++reports; };
  canvas.MoveTo(3, 3);
  canvas.LineTo(3, 3);       // zero length
  canvas.MoveTo(-3, -3);
  canvas.LineTo(-5, 50);     // outside
  canvas.MoveTo(25, 0);
  canvas.LineTo(25, 9);
  canvas.Rectangle(30, 30, 40, 40);
  canvas.Ellipse(-40, -40, -30, -30);
  canvas.Brush.SetStyle(bsHorizontal);
  canvas.FillRect({0, 4, 20, 8});  // rows 4..7 hold no pixel of the horizontal hatch (row 3)
  canvas.Pen.SetWidth(5);
  canvas.MoveTo(-100, -100);
  canvas.LineTo(-100, 500);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(test::PixelsOf(picture, 0).size(), 200u);
}

TEST(Canvas, SystemColoursTakeTheirValueAtEachOperation) {
  TBitmap picture(4, 1);
  TCanvas canvas(picture);
  canvas.Pen.SetColor(clBtnFace);
  canvas.MoveTo(0, 0);
  canvas.LineTo(2, 0);
  SetSystemColorProvider([](int) { return TColor{0x0000FF}; });
  canvas.LineTo(4, 0);
  SetSystemColorProvider(nullptr);
  EXPECT_EQ(picture.PixelAt(0, 0), 0xD4D0C8u);
  EXPECT_EQ(picture.PixelAt(2, 0), 0xFF0000u);
}

TEST(Canvas, NoneColourDrawsWhite) {
  TBitmap picture(3, 1);
  TCanvas canvas(picture);
  canvas.Brush.SetColor(clNone);
  canvas.FillRect({0, 0, 3, 1});
  EXPECT_EQ(test::PixelsOf(picture, 0xFFFFFF).size(), 3u);
}

// Every operation, with the brush styles and pen widths that take different paths, from and
// to the extremes of the 32-bit range: no fault (the asan build checks), the changed
// rectangles cover every changed pixel. (That the cost is bounded by the picture, never by
// the shape or the pen, is shown by the benchmark's extreme shapes, not timed here.)
void DrawExtremes(std::span<const std::int32_t> widths, unsigned seed) {
  const std::int32_t lo = INT32_MIN, hi = INT32_MAX;
  const std::int32_t values[] = {lo, lo + 1, -70000, -1, 0, 5, 37, 63, 64, 65536, hi - 1, hi};
  TBitmap picture(64, 48);
  TCanvas canvas(picture);
  TRegion reported;
  canvas.OnChange = [&](const TRect& r) { reported.Add(r); };
  std::mt19937 random(seed);
  const auto any = [&] { return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)]; };
  for (int i = 0; i < 1200; ++i) {
    canvas.Pen.SetWidth(widths[static_cast<std::size_t>(i) % widths.size()]);
    canvas.Pen.SetColor(static_cast<TColor>(random() & 0xFFFFFF));
    canvas.Brush.SetColor(static_cast<TColor>(random() & 0xFFFFFF));
    canvas.Brush.SetStyle(static_cast<TBrushStyle>(i % 8));
    TBitmap before;
    before.Assign(picture);
    reported = {};
    const std::int32_t x1 = any(), y1 = any(), x2 = any(), y2 = any();
    const char* const names[] = {"LineTo", "Rectangle", "Ellipse", "FillRect"};
    switch (i % 4) {
      case 0:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        break;
      case 1: canvas.Rectangle(x1, y1, x2, y2); break;
      case 2: canvas.Ellipse(x1, y1, x2, y2); break;
      case 3: canvas.FillRect({x1, y1, x2, y2}); break;
    }
    const std::string what = std::string(names[i % 4]) + "(" + std::to_string(x1) + ", " + std::to_string(y1) + ", " +
                             std::to_string(x2) + ", " + std::to_string(y2) + ") pen width " +
                             std::to_string(canvas.Pen.Width());
    const std::optional<TPoint> missed = test::ChangeOutside(before, picture, reported);
    ASSERT_FALSE(missed) << what << " changed " << missed->X << ", " << missed->Y;
  }
}

TEST(Canvas, ExtremeCoordinatesWithOnePixelPen) {
  const std::int32_t widths[] = {1};
  DrawExtremes(widths, 5);
}

TEST(Canvas, ExtremeCoordinatesWithWidePens) {
  const std::int32_t widths[] = {2, 3, 50, 1 << 16, 1 << 20, INT32_MAX};
  DrawExtremes(widths, 6);
}

// Shapes that the fuzzer once found overflowing (the asan build checks): each is drawn on the
// program's picture and must report every pixel it changes.
TEST(Canvas, ShapesOnceFoundOverflowing) {
  const struct {
    const char* what;
    std::int32_t penWidth;
    TBrushStyle brush;
    TRect box;
  } kShapes[] = {
      {"a clear ellipse whose outline reaches the right end of the plane", 1, bsClear,
       {-8, INT32_MIN, INT32_MAX, INT32_MAX}},
      {"an ellipse with the widest pen", INT32_MAX, bsDiagCross, {2, 2, 1000, 310}},
  };
  for (const auto& shape : kShapes) {
    TBitmap picture(608, 496);
    TCanvas canvas(picture);
    TRegion reported;
    canvas.OnChange = [&](const TRect& r) { reported.Add(r); };
    canvas.Pen.SetColor(clWhite);
    canvas.Pen.SetWidth(shape.penWidth);
    canvas.Brush.SetColor(clRed);
    canvas.Brush.SetStyle(shape.brush);
    TBitmap before;
    before.Assign(picture);
    canvas.Ellipse(shape.box.Left, shape.box.Top, shape.box.Right, shape.box.Bottom);
    EXPECT_FALSE(test::ChangeOutside(before, picture, reported)) << shape.what;
  }
}

// A filled ellipse with a wide pen is its inside, one span per row of the ellipse, with the
// pen's outline painted over it. The canvas takes the inside's rows from those the outline
// traced where it can: boxes cut by the picture on every side, a thin one that leaves rows
// out, one whose outline is a ring, and one far larger than the picture, each against the
// inside traced on its own.
TEST(Canvas, WidePenEllipseIsItsInsideWithTheOutlineOverIt) {
  const struct {
    const char* what;
    TRect box;
    std::int32_t penWidth;
    TBrushStyle brush;
  } kCases[] = {
      {"whole", {20, 15, 100, 75}, 9, bsSolid},
      {"cut at top and bottom", {10, -40, 110, 130}, 20, bsDiagCross},
      {"cut on the left, the pen past the bottom", {-300, 30, 60, 88}, 15, bsSolid},
      {"thin and tall", {50, 5, 53, 85}, 4, bsSolid},
      {"a pen so wide that the outline is a ring", {-5000, -5000, 5100, 5090}, 6000, bsSolid},
      {"far larger than the picture", {-1000000000, 30, 1000000000, 2000000000}, 50, bsDiagCross},
  };
  const Pixel kPen = ColorToPixel(clNavy), kBrush = ColorToPixel(clRed);
  for (const auto& c : kCases) {
    TBitmap picture(120, 90);
    TCanvas canvas(picture);
    canvas.Pen.SetColor(clNavy);
    canvas.Pen.SetWidth(c.penWidth);
    canvas.Brush.SetColor(clRed);
    canvas.Brush.SetStyle(c.brush);
    canvas.Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);

    TBitmap expected(120, 90);
    Pixel* px = expected.BeginWrite(expected.BoundsRect());
    const auto paint = [&](std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel value, bool hatched) {
      for (std::int32_t x = x0; x < x1; ++x) {
        if (!hatched || (x & 7) == (y & 7) || ((x + y) & 7) == 7) px[y * 120 + x] = value;
      }
    };
    raster::spantest::EllipseInside(c.box, expected.BoundsRect(), [&](std::int32_t y, std::int32_t x0, std::int32_t x1) {
      paint(y, x0, x1, kBrush, c.brush == bsDiagCross);
    });
    std::vector<raster::Span> outline;
    raster::WideEllipseOutline(c.box, c.penWidth, expected.BoundsRect(), outline);
    for (const raster::Span& s : outline) paint(s.y, s.x0, s.x1, kPen, false);
    const TRect d = test::Difference(picture, expected);
    EXPECT_TRUE(test::SamePixels(picture, expected))
        << c.what << ": differs in " << d.Left << "," << d.Top << " - " << d.Right << "," << d.Bottom;
  }
}

// The rectangles reported cover every change, lie inside the picture, and the bitmap's own
// record of them puts every snapshot back whole.
TEST(Canvas, ReportedRectanglesCoverEveryChangeInRandomDrawing) {
  TBitmap picture(50, 40);
  TCanvas canvas(picture);
  TRegion reported;
  canvas.OnChange = [&](const TRect& r) {
    ASSERT_EQ(r.Intersected(picture.BoundsRect()), r);
    reported.Add(r);
  };
  TBitmap snapshot;
  std::mt19937 random(11);
  const auto coord = [&] { return std::uniform_int_distribution<std::int32_t>(-20, 70)(random); };
  for (int i = 0; i < 4000; ++i) {
    canvas.Pen.SetWidth(1 + static_cast<std::int32_t>(random() % 6));
    canvas.Pen.SetColor(static_cast<TColor>(random() & 0xFFFFFF));
    canvas.Brush.SetColor(static_cast<TColor>(random() & 0xFFFFFF));
    canvas.Brush.SetStyle(static_cast<TBrushStyle>(random() % 8));
    TBitmap before;
    before.Assign(picture);
    reported = {};
    switch (random() % 6) {
      case 0: canvas.LineTo(coord(), coord()); break;
      case 1: canvas.Rectangle(coord(), coord(), coord(), coord()); break;
      case 2: canvas.Ellipse(coord(), coord(), coord(), coord()); break;
      case 3: canvas.FillRect({coord(), coord(), coord(), coord()}); break;
      case 4: snapshot.Assign(picture); break;
      case 5:
        canvas.Draw(0, 0, snapshot);
        if (!snapshot.Empty()) {
          ASSERT_TRUE(test::SamePixels(picture, snapshot)) << i;
        }
        break;
    }
    ASSERT_FALSE(test::ChangeOutside(before, picture, reported)) << i;
  }
}

// The painted extent is kept as four separate values while the spans are painted (in one
// structure it went through memory at every span): on a black picture, what each shape
// reports is exactly the bounding box of the pixels it painted, no larger.
TEST(Canvas, ReportedRectangleIsTheBoxOfThePaintedPixels) {
  struct Case {
    const char* what;
    std::int32_t pen;
    TBrushStyle brush;
    TRect box;
    bool ellipse;
  };
  const Case cases[] = {
      {"thin ellipse, clear", 1, bsClear, {5, 7, 45, 31}, true},
      {"thin ellipse, hatched", 1, bsDiagCross, {-9, 3, 40, 60}, true},
      {"wide ellipse, solid", 7, bsSolid, {10, 4, 30, 33}, true},
      {"wide rectangle, clear", 5, bsClear, {-3, 6, 38, 29}, false},
      {"wide rectangle, hatched", 4, bsHorizontal, {8, 8, 47, 35}, false},
  };
  for (const Case& c : cases) {
    TBitmap picture(50, 40);
    TCanvas canvas(picture);
    canvas.Pen.SetWidth(c.pen);
    canvas.Pen.SetColor(clRed);
    canvas.Brush.SetColor(clLime);
    canvas.Brush.SetStyle(c.brush);
    const TRect& b = c.box;
    const TRect reported = c.ellipse ? canvas.Ellipse(b.Left, b.Top, b.Right, b.Bottom)
                                     : canvas.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
    TRect painted{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (std::int32_t y = 0; y < picture.Height(); ++y) {
      for (std::int32_t x = 0; x < picture.Width(); ++x) {
        if (picture.PixelAt(x, y) == 0) continue;
        painted = {std::min(painted.Left, x), std::min(painted.Top, y), std::max(painted.Right, x + 1),
                   std::max(painted.Bottom, y + 1)};
      }
    }
    EXPECT_EQ(reported, painted) << c.what;
  }
}

// Rubber bands as large as the program's drawing area, where outlines and lines report a few
// rectangles along them: each move puts the snapshot back whole and reports every change.
TEST(Canvas, FullSizeRubberBandsRestoreAndReportEveryChange) {
  TBitmap picture(608, 496);
  TCanvas canvas(picture);
  canvas.Brush.SetStyle(bsDiagCross);
  canvas.FillRect(picture.BoundsRect());
  TBitmap snapshot;
  snapshot.Assign(picture);
  TRegion reported;
  canvas.OnChange = [&](const TRect& r) { reported.Add(r); };
  std::mt19937 random(17);
  const auto coord = [&](std::int32_t size) { return std::uniform_int_distribution<std::int32_t>(-30, size + 30)(random); };
  for (int move = 0; move < 240; ++move) {
    canvas.Pen.SetWidth(move % 3 == 0 ? 1 + move % 9 : 1);
    canvas.Pen.SetColor(static_cast<TColor>(random() & 0xFFFFFF));
    canvas.Brush.SetStyle(bsClear);
    TBitmap before;
    before.Assign(picture);
    reported = {};
    canvas.Draw(0, 0, snapshot);
    const std::int32_t x1 = coord(608), y1 = coord(496), x2 = coord(608), y2 = coord(496);
    switch (move % 3) {
      case 0:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        break;
      case 1: canvas.Rectangle(x1, y1, x2, y2); break;
      case 2: canvas.Ellipse(x1, y1, x2, y2); break;
    }
    ASSERT_FALSE(test::ChangeOutside(before, picture, reported)) << move;
    ASSERT_LE(reported.Count(), TRegion::kMaxParts) << move;
  }
  canvas.Draw(0, 0, snapshot);
  EXPECT_TRUE(test::SamePixels(picture, snapshot));
}

}  // namespace
}  // namespace graphics
