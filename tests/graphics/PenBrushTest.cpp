// The class library's setter rules of the pen and the brush.
#include <gtest/gtest.h>

#include <climits>

#include "graphics/PenBrush.h"

namespace graphics {
namespace {

// Both objects are const, so the getters must be callable on const objects.
TEST(PenBrush, StartValues) {
  const TPen pen;
  EXPECT_EQ(pen.Color(), clBlack);
  EXPECT_EQ(pen.Width(), 1);
  const TBrush brush;
  EXPECT_EQ(brush.Color(), clWhite);
  EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(PenBrush, PenWidthBelowOneIsStoredAsOne) {
  TPen pen;
  for (const std::int32_t w : {0, -1, -50, INT32_MIN}) {
    // Going back to 7 first means a setter that ignored the bad width would leave 7 and fail, not
    // pass on the 1 from the previous round.
    pen.SetWidth(7);
    pen.SetWidth(w);
    EXPECT_EQ(pen.Width(), 1) << w;
  }
  pen.SetWidth(INT32_MAX);
  EXPECT_EQ(pen.Width(), INT32_MAX);
}

TEST(PenBrush, PenSettersChangeOnlyTheirAttribute) {
  TPen pen;
  // 9 differs from the starting width 1, so a colour setter that reset the width would show.
  pen.SetWidth(9);
  pen.SetColor(clRed);
  EXPECT_EQ(pen.Width(), 9);
  pen.SetWidth(3);
  EXPECT_EQ(pen.Color(), clRed);
}

TEST(PenBrush, ColourSetWhileClearMakesTheBrushSolidEvenTheSameColour) {
  TBrush brush;
  brush.SetColor(clRed);
  brush.SetStyle(bsClear);
  // The colour is already red here, so a setter that returned early on an equal colour would leave
  // the style at bsClear.
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Style(), bsSolid);
  EXPECT_EQ(brush.Color(), clRed);
}

TEST(PenBrush, ColourSetInAnyOtherStyleKeepsTheStyle) {
  for (const TBrushStyle s : {bsSolid, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross}) {
    TBrush brush;
    brush.SetStyle(s);
    brush.SetColor(clLime);
    EXPECT_EQ(brush.Style(), s);
    EXPECT_EQ(brush.Color(), clLime);
  }
}

TEST(PenBrush, StyleSetterKeepsTheColour) {
  TBrush brush;
  // The colour goes first, because setting it after bsClear would turn the brush solid.
  brush.SetColor(clNavy);
  brush.SetStyle(bsClear);
  EXPECT_EQ(brush.Color(), clNavy);
  EXPECT_EQ(brush.Style(), bsClear);
}

}  // namespace
}  // namespace graphics
