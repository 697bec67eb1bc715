// Pen and fill settings: the colour lists, the pen-width slider, the eraser.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "ui/Controls.h"

namespace platnotest {
namespace {

using SettingsTest = WindowTest;

// Plays setting changes on the window and reads back the canvas pen and brush, the slider
// positions, the recorded handler calls and the drawing state. Within a test the window is kept
// between calls of Play, so settings accumulate and the order of steps and table rows matters. The
// slider and list tests come first, then the eraser, which combines a fixed colour with a width
// from the second slider, and last a check that none of this disturbs a drag in progress.
TEST_F(SettingsTest, PenWidthSliderSetsTheWidthAndTurnsThePenWhite) {
  struct Case {
    const char* actions;
    graphics::TColor color;
    int width;
  };
  // Rows build on each other: the fourth raises no change only because the third left the slider
  // at 12. The last row finds the slider at 50 already, and its white pen comes from the row
  // before.
  const Case cases[] = {
      {"select ColorListBox1 clRed\nslide TrackBar1 9", graphics::clWhite, 9},
      {"select ColorListBox1 clRed\nslide TrackBar1 5", graphics::clWhite, 5},  // even back to the start value
      {"slide TrackBar1 12\nselect ColorListBox1 clLime", graphics::clLime, 12},
      {"select ColorListBox1 clRed\nslide TrackBar1 12", graphics::clRed, 12},  // same value: no change event
      {"slide TrackBar1 0", graphics::clWhite, 1},                              // clamped to Min
      {"slide TrackBar1 99", graphics::clWhite, 50},                            // clamped to Max
      {"slide TrackBar1 50", graphics::clWhite, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    Play(c.actions);
    EXPECT_EQ(Canvas().Pen.Color(), c.color);
    EXPECT_EQ(Canvas().Pen.Width(), c.width);
    EXPECT_EQ(window->TrackBar1->Position(), c.width);
  }
}

TEST_F(SettingsTest, DraggingTheSliderRaisesTheChangeAtEachNewValue) {
  // Drops the calls recorded while the window was built, so that only slider changes are counted.
  window->calls.clear();
  for (int value : {5, 6, 6, 7, 9, 9, 5}) window->TrackBar1->UserSetPosition(value);
  // The slider starts at 5, so the first 5 and the repeated 6 and 9 change nothing. That leaves
  // four changes: to 6, 7, 9 and back to 5.
  EXPECT_EQ(window->calls, std::vector<std::string>(4, "TrackBar1Change TrackBar1"));
  EXPECT_EQ(Canvas().Pen.Width(), 5);
}

TEST_F(SettingsTest, ColourListsSetPenAndFillColour) {
  struct Case {
    const char* actions;
    graphics::TColor pen, brush;
  };
  // Each row touches one colour at a time, and the other expected value is what earlier rows left.
  // The black brush in the first row is the start value.
  const Case cases[] = {
      {"select ColorListBox1 clRed", graphics::clRed, graphics::clBlack},
      {"select ColorListBox2 clAqua", graphics::clRed, graphics::clAqua},
      {"select ColorListBox1 clBtnFace", graphics::clBtnFace, graphics::clAqua},  // system colours as they are
      {"select ColorListBox2 clForm", graphics::clBtnFace, graphics::clForm},
      {"select ColorListBox1 clCream\nselect ColorListBox1 clCream", graphics::clCream, graphics::clForm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    Play(c.actions);
    EXPECT_EQ(Canvas().Pen.Color(), c.pen);
    EXPECT_EQ(Canvas().Brush.Color(), c.brush);
  }
}

TEST_F(SettingsTest, SelectingTheSelectedEntryAgainRaisesTheClickAgain) {
  Play("select ColorListBox2 clRed");
  // Cleared after the first selection, so both counted clicks fall on an entry that is already
  // selected.
  window->calls.clear();
  Play("select ColorListBox2 clRed\nselect ColorListBox2 clRed");
  EXPECT_EQ(window->calls, std::vector<std::string>(2, "ColorListBox2Click ColorListBox2"));
}

TEST_F(SettingsTest, FillColourMakesAClearBrushSolid) {
  Play("click clearr\nselect ColorListBox2 clYellow");
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsSolid);
  // Only the brush changes: the radio button stays on clearr although the canvas now fills solid.
  EXPECT_TRUE(window->clearr->Checked());
  // A line pattern, unlike the clear style, survives a new fill colour.
  Play("click cross\nselect ColorListBox2 clRed");
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsCross);
}

TEST_F(SettingsTest, EraserMakesPenAndBrushBlackAtTheEraserWidth) {
  Play(R"(select ColorListBox1 clRed
          select ColorListBox2 clBlue
          click clearr
          slide TrackBar2 7
          click pero
          click guma)");
  EXPECT_EQ(Canvas().Pen.Color(), graphics::clBlack);
  EXPECT_EQ(Canvas().Pen.Width(), 7);
  EXPECT_EQ(Canvas().Brush.Color(), graphics::clBlack);
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsSolid);
  // The eraser changes pen and brush but not the tool: pero, chosen before it, stays active.
  EXPECT_EQ(platno::rezim, platno::rePero);

  // The width was taken when guma was clicked, so moving the slider afterwards leaves the pen at
  // 7.
  Play("slide TrackBar2 20");
  EXPECT_EQ(Canvas().Pen.Width(), 7);
}

TEST_F(SettingsTest, EraserKeepsALinePattern) {
  Play("click fdiagonal\nclick guma");
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsFDiagonal);
  // TrackBar2 has not been moved, so the eraser takes its start position, 1.
  EXPECT_EQ(Canvas().Pen.Width(), 1);
}

TEST_F(SettingsTest, EraserStrokeDrawsBlackOverThePicture) {
  Play(R"(select ColorListBox2 clRed
          click obdlznik
          down left 0 0
          move 300 200
          up left 300 200
          slide TrackBar2 9
          click guma
          click pero
          down left 20 100
          move 250 110
          up left 250 110)");
  // No pen colour is set here, so the match relies on the reference pen starting black, like the
  // window's. The reference brush stays red, which does not matter because a line does not use the
  // brush.
  Reference expected;
  expected.canvas.Brush.SetColor(graphics::clRed);
  expected.canvas.Rectangle(0, 0, 300, 200);
  expected.canvas.Pen.SetWidth(9);
  expected.canvas.MoveTo(20, 100);
  expected.canvas.LineTo(250, 110);
  EXPECT_TRUE(SamePicture(Picture(), expected.picture));
  // This point lies inside the rectangle and well above the stroke, so it must still be red. It
  // also rules out a match between two blank pictures.
  EXPECT_EQ(Picture().PixelAt(100, 50), 0xFF0000u);
}

TEST_F(SettingsTest, SettingsLeaveTheDrawingStateAlone) {
  // The button is left held, so the settings below are changed in the middle of a drag.
  Play("click obdlznik\ndown left 30 40");
  const graphics::TBitmap* snapshot = platno::bmp.get();
  Play(R"(select ColorListBox1 clRed
          select ColorListBox2 clRed
          slide TrackBar1 3
          slide TrackBar2 3
          click guma
          click cross
          click zmaz)");
  EXPECT_TRUE(platno::drawing);
  EXPECT_EQ(platno::rezim, platno::reObdlznik);
  EXPECT_EQ(platno::x0, 30);
  EXPECT_EQ(platno::y0, 40);
  // Compares addresses: the snapshot must be the same object, not merely an equal picture.
  EXPECT_EQ(platno::bmp.get(), snapshot);
}

}  // namespace
}  // namespace platnotest
