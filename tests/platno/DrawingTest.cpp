// The drawing tools and the drag over the drawing area, checked against the canvas
// operations the handlers should perform, drawn on a reference canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "WindowFixture.h"
#include "ui/Controls.h"

namespace platnotest {
namespace {

using graphics::TCanvas;

// Red pen, blue solid fill for every case below.
constexpr const char* kColours = "select ColorListBox1 clRed\nselect ColorListBox2 clBlue\n";

class DrawingTest : public WindowTest {
 protected:
  // Plays the actions after choosing the colours, and compares with the reference drawn by
  // draw with the same colours.
  void ExpectPicture(const std::string& actions, const std::function<void(TCanvas&)>& draw) {
    SCOPED_TRACE(actions);
    Play(kColours + actions);
    Reference expected;
    expected.canvas.Pen.SetColor(graphics::clRed);
    expected.canvas.Brush.SetColor(graphics::clBlue);
    draw(expected.canvas);
    EXPECT_TRUE(SamePicture(Picture(), expected.picture));
  }
};

struct DragCase {
  const char* name;
  const char* actions;
  std::function<void(TCanvas&)> draw;
};

// Each tool, dragged through two moves: the shapes of the last move remain, the freehand
// pen keeps both segments.
TEST_F(DrawingTest, EachToolDrawsItsShapeFromThePress) {
  const DragCase cases[] = {
      {"line", "click Ciara\ndown left 10 10\nmove 300 200\nmove 120 60\nup left 120 60",
       [](TCanvas& c) { c.MoveTo(10, 10), c.LineTo(120, 60); }},
      {"rectangle", "click obdlznik\ndown left 10 10\nmove 300 200\nmove 120 60\nup left 120 60",
       [](TCanvas& c) { c.Rectangle(10, 10, 120, 60); }},
      {"ellipse", "click elipsa\ndown left 10 10\nmove 300 200\nmove 120 60\nup left 120 60",
       [](TCanvas& c) { c.Ellipse(10, 10, 120, 60); }},
      {"freehand", "click pero\ndown left 10 10\nmove 300 200\nmove 120 60\nup left 120 60",
       [](TCanvas& c) { c.MoveTo(10, 10), c.LineTo(300, 200), c.LineTo(120, 60); }},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    ExpectPicture(c.actions, c.draw);
    EXPECT_FALSE(platno::drawing);
  }
}

TEST_F(DrawingTest, RectangleAndEllipseTakeTheirCornersInEitherOrder) {
  const char* tools[] = {"obdlznik", "elipsa"};
  const std::pair<int, int> ends[] = {{140, 130}, {60, 130}, {140, 70}, {60, 70}};
  for (const char* tool : tools) {
    for (const auto& [x, y] : ends) {
      NewWindow();
      const std::string drag = std::string("click ") + tool + "\ndown left 100 100\nmove " + std::to_string(x) + " " +
                               std::to_string(y) + "\nup left 0 0";
      ExpectPicture(drag, [&, tool](TCanvas& c) {
        const int l = std::min(100, x), t = std::min(100, y), r = std::max(100, x), b = std::max(100, y);
        if (std::string(tool) == "obdlznik") c.Rectangle(l, t, r, b);
        else c.Ellipse(l, t, r, b);
      });
    }
  }
}

// From (10, 10) to (20, 20) or back, a 1-pixel rectangle covers columns and rows 10 to 19.
TEST_F(DrawingTest, RectangleLeavesOutTheRightColumnAndBottomRow) {
  for (const char* drag : {"down left 10 10\nmove 20 20", "down left 20 20\nmove 10 10"}) {
    SCOPED_TRACE(drag);
    NewWindow();
    Play(std::string(kColours) + "click obdlznik\n" + drag + "\nup left 0 0");
    EXPECT_EQ(Picture().PixelAt(10, 10), 0xFF0000u);
    EXPECT_EQ(Picture().PixelAt(19, 19), 0xFF0000u);
    EXPECT_EQ(Picture().PixelAt(15, 15), 0x0000FFu);
    EXPECT_EQ(Picture().PixelAt(20, 20), 0u);
    EXPECT_EQ(Picture().PixelAt(20, 15), 0u);
  }
}

TEST_F(DrawingTest, FreehandStrokeOfWidthOneLeavesItsLastPointOut) {
  Play(std::string(kColours) + "click pero\ndown left 10 10\nmove 30 10\nup left 30 10");
  EXPECT_EQ(Picture().PixelAt(10, 10), 0xFF0000u);
  EXPECT_EQ(Picture().PixelAt(29, 10), 0xFF0000u);
  EXPECT_EQ(Picture().PixelAt(30, 10), 0u);
}

TEST_F(DrawingTest, PressAndReleaseWithoutAMoveDrawNothing) {
  for (const char* tool : {"Ciara", "obdlznik", "elipsa", "pero"}) {
    SCOPED_TRACE(tool);
    NewWindow();
    Play(std::string(kColours) + "click " + tool + "\ndown left 40 50");
    EXPECT_TRUE(platno::drawing);
    Play("up left 40 50");
    EXPECT_FALSE(platno::drawing);
    EXPECT_TRUE(AllPixels(Picture(), 0));
  }
}

TEST_F(DrawingTest, ShapeToolPressTakesTheSnapshotAndTheAnchor) {
  Play(std::string(kColours) + "click obdlznik\ndown left 10 10\nmove 50 50\nup left 50 50\ndown left 70 80");
  EXPECT_EQ(platno::x0, 70);
  EXPECT_EQ(platno::y0, 80);
  EXPECT_TRUE(SamePicture(*platno::bmp, Picture()));
}

TEST_F(DrawingTest, FreehandPressMovesOnlyThePenPosition) {
  Play(std::string(kColours) + "click obdlznik\ndown left 10 20\nup left 10 20\nclick pero\ndown left 70 80");
  EXPECT_EQ(Canvas().PenPos(), (ui::TPoint{70, 80}));
  EXPECT_EQ(platno::x0, 10);
  EXPECT_EQ(platno::y0, 20);
}

TEST_F(DrawingTest, MovesWithoutAPressDrawNothing) {
  Play(std::string(kColours) + "move 10 10\nmove 100 100\nclick pero\nmove 200 200");
  EXPECT_TRUE(AllPixels(Picture(), 0));
}

// A move before any press with a shape tool puts back the empty snapshot (nothing) and draws
// from the anchor's start value (0, 0).
TEST_F(DrawingTest, ShapesBeforeAnyShapePressStartAtTheOrigin) {
  ExpectPicture("click pero\ndown left 100 100\nclick obdlznik\nmove 40 30\nmove 60 50",
                [](TCanvas& c) { c.Rectangle(0, 0, 40, 30), c.Rectangle(0, 0, 60, 50); });
}

// Left drag: the pointer is captured, so the drag goes on outside and a release out there
// ends it.
TEST_F(DrawingTest, LeftDragGoesOnOutsideTheDrawingArea) {
  const DragCase cases[] = {
      {"freehand", "click pero\ndown left 500 100\nmove 700 150\nmove -30 -20\nmove 550 300\nup left 900 900",
       [](TCanvas& c) { c.MoveTo(500, 100), c.LineTo(700, 150), c.LineTo(-30, -20), c.LineTo(550, 300); }},
      {"rectangle", "click obdlznik\ndown left 500 400\nmove 800 700\nup left 800 700",
       [](TCanvas& c) { c.Rectangle(500, 400, 800, 700); }},
      {"line", "click Ciara\ndown left 20 20\nmove -100 300\nup left -100 300",
       [](TCanvas& c) { c.MoveTo(20, 20), c.LineTo(-100, 300); }},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    ExpectPicture(std::string(c.actions) + "\nmove 300 250", c.draw);
    EXPECT_FALSE(platno::drawing);
  }
}

// A second button during a shape drag: the shape of the last move joins the new snapshot,
// a new shape starts at the pointer, and releasing either button ends the drag.
TEST_F(DrawingTest, SecondButtonDuringADragStartsANewShape) {
  for (const char* firstRelease : {"right", "left"}) {
    SCOPED_TRACE(firstRelease);
    NewWindow();
    ExpectPicture(std::string(R"(click obdlznik
                                 down left 10 10
                                 move 100 100
                                 down right 100 100
                                 move 200 150
                                 up )") + firstRelease + " 200 150\nmove 300 300",
                  [](TCanvas& c) { c.Rectangle(10, 10, 100, 100), c.Rectangle(100, 100, 200, 150); });
    EXPECT_FALSE(platno::drawing);
    EXPECT_EQ(platno::x0, 100);
    EXPECT_EQ(platno::y0, 100);
  }
}

// Right and middle drags end at their release wherever it happens, as the left drag does;
// a later move over the drawing area with no button held draws nothing.
TEST_F(DrawingTest, DragWithAnyButtonEndsAtItsReleaseOutsideTheDrawingArea) {
  for (const char* button : {"right", "middle", "left"}) {
    SCOPED_TRACE(button);
    NewWindow();
    const std::string b = button;
    ExpectPicture("click obdlznik\ndown " + b + " 50 60\nmove 120 140\nmove 700 140\nmove 150 130\nup " + b +
                      " 650 -40\nmove 300 300\nmove 200 250",
                  [](TCanvas& c) { c.Rectangle(50, 60, 150, 130); });
    EXPECT_FALSE(platno::drawing);
    EXPECT_NE(std::find(window->calls.begin(), window->calls.end(), "Image1MouseUp Image1"), window->calls.end());
  }
}

TEST_F(DrawingTest, EachFillStyleFillsTheShapeOverThePictureAtThePress) {
  const std::pair<const char*, graphics::TBrushStyle> styles[] = {
      {"solid", graphics::bsSolid},         {"horizontal", graphics::bsHorizontal},
      {"vertical", graphics::bsVertical},   {"bdiagonal", graphics::bsBDiagonal},
      {"fdiagonal", graphics::bsFDiagonal}, {"cross", graphics::bsCross},
      {"diagcross", graphics::bsDiagCross}, {"clearr", graphics::bsClear},
  };
  for (const auto& [radio, style] : styles) {
    for (const char* tool : {"obdlznik", "elipsa"}) {
      NewWindow();
      // A yellow band under the shape shows what the pattern leaves uncovered.
      const std::string actions = std::string(R"(select ColorListBox2 clYellow
                                                 click obdlznik
                                                 down left 0 90
                                                 move 608 130
                                                 up left 608 130
                                                 select ColorListBox2 clBlue
                                                 click )") + radio + "\nclick " + tool +
                                  "\ndown left 20 20\nmove 90 200\nmove 200 220\nup left 200 220";
      ExpectPicture(actions, [&, style = style, tool](TCanvas& c) {
        c.Brush.SetColor(graphics::clYellow);
        c.Rectangle(0, 90, 608, 130);
        c.Brush.SetColor(graphics::clBlue);
        c.Brush.SetStyle(style);
        if (std::string(tool) == "obdlznik") c.Rectangle(20, 20, 200, 220);
        else c.Ellipse(20, 20, 200, 220);
      });
    }
  }
}

TEST_F(DrawingTest, WideFreehandStrokeHasRoundEnds) {
  Play(std::string(kColours) + "slide TrackBar1 9\nselect ColorListBox1 clRed\nclick pero\n"
                               "down left 100 100\nmove 200 100\nup left 200 100");
  EXPECT_EQ(Picture().PixelAt(150, 100), 0xFF0000u);
  EXPECT_EQ(Picture().PixelAt(150, 104), 0xFF0000u);
  EXPECT_EQ(Picture().PixelAt(203, 100), 0xFF0000u);  // the cap covers the end point and beyond
  EXPECT_EQ(Picture().PixelAt(204, 104), 0u);         // rounded, not square
}

}  // namespace
}  // namespace platnotest
