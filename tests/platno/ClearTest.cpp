// zmaz: the whole picture filled with the black brush in its current style.
#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"

namespace platnotest {
namespace {

class ClearTest : public WindowTest {
 protected:
  // Covers the picture with red (a rectangle dragged beyond every edge), so that what zmaz
  // paints and what it leaves shows.
  void PaintRed() {
    Play(R"(select ColorListBox2 clRed
            click obdlznik
            down left 0 0
            move 700 600
            up left 700 600)");
  }

  static void ExpectedRed(graphics::TCanvas& c) {
    c.Brush.SetColor(graphics::clRed);
    c.Rectangle(0, 0, 700, 600);
  }
};

TEST_F(ClearTest, ClearsTheWholePictureWithTheBrushStyle) {
  struct Case {
    const char* radio;
    graphics::TBrushStyle styleAfter;  // clearr turns solid when zmaz sets the colour
  };
  const Case cases[] = {
      {"solid", graphics::bsSolid},         {"horizontal", graphics::bsHorizontal},
      {"vertical", graphics::bsVertical},   {"bdiagonal", graphics::bsBDiagonal},
      {"fdiagonal", graphics::bsFDiagonal}, {"cross", graphics::bsCross},
      {"diagcross", graphics::bsDiagCross}, {"clearr", graphics::bsSolid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    NewWindow();
    PaintRed();
    Play(std::string("slide TrackBar1 4\nselect ColorListBox1 clLime\nclick ") + c.radio + "\nclick zmaz");
    Reference expected;
    ExpectedRed(expected.canvas);
    expected.canvas.Brush.SetColor(graphics::clBlack);
    expected.canvas.Brush.SetStyle(c.styleAfter);
    expected.canvas.FillRect(expected.picture.BoundsRect());
    EXPECT_TRUE(SamePicture(Picture(), expected.picture));
    EXPECT_EQ(Canvas().Brush.Color(), graphics::clBlack);
    EXPECT_EQ(Canvas().Brush.Style(), c.styleAfter);
    EXPECT_EQ(Canvas().Pen.Color(), graphics::clLime);
    EXPECT_EQ(Canvas().Pen.Width(), 4);
  }
}

TEST_F(ClearTest, SolidClearLeavesEveryPixelBlack) {
  PaintRed();
  Play("click zmaz");
  EXPECT_TRUE(AllPixels(Picture(), 0));
}

// The client area made smaller than the drawing area, in either direction or both: the
// whole picture is still cleared, not only the part of the client area's size.
TEST_F(ClearTest, ClearsTheWholePictureInAWindowSmallerThanIt) {
  const std::pair<int, int> sizes[] = {{100, 80}, {300, 534}, {924, 120}, {0, 0}, {2000, 1500}};
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    NewWindow();
    PaintRed();
    Play("resize " + std::to_string(w) + " " + std::to_string(h) + "\nclick zmaz");
    EXPECT_TRUE(AllPixels(Picture(), 0));
  }
}

TEST_F(ClearTest, LaterShapesAreFilledBlackUntilAFillColourIsChosen) {
  Play(R"(select ColorListBox2 clRed
          click zmaz
          select ColorListBox1 clWhite
          click obdlznik
          down left 10 10
          move 50 50
          up left 50 50)");
  EXPECT_EQ(Picture().PixelAt(10, 10), 0xFFFFFFu);
  EXPECT_EQ(Picture().PixelAt(30, 30), 0u);
}

TEST_F(ClearTest, LeavesToolAndSnapshotAlone) {
  Play("click elipsa\ndown left 5 6\nup left 5 6");
  const graphics::TBitmap* snapshot = platno::bmp.get();
  Play("click zmaz");
  EXPECT_EQ(platno::rezim, platno::reElipsa);
  EXPECT_EQ(platno::bmp.get(), snapshot);
  EXPECT_EQ(platno::bmp->Width(), 608);
}

// Resizing moves nothing and never repeats the black fill of FormCreate.
TEST_F(ClearTest, ResizeKeepsTheDrawingAreaAndThePicture) {
  PaintRed();
  Play("resize 1200 900\nresize 200 100");
  EXPECT_EQ(window->Image1->BoundsRect(), (ui::TRect{296, 24, 296 + 608, 24 + 496}));
  EXPECT_EQ(Picture().Width(), 608);
  EXPECT_EQ(Picture().PixelAt(300, 300), 0xFF0000u);
  EXPECT_EQ(window->ClientRect(), (ui::TRect{0, 0, 200, 100}));
}

}  // namespace
}  // namespace platnotest
