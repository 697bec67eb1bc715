// The drawing area's picture: made at the first use of the canvas, black, of the control's
// size, never resized; each change goes to the peer.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Image.h"

namespace {

TEST(Picture, FirstCanvasUseMakesABlackPictureOfTheControlSize) {
  ui::TImage image(nullptr);
  image.SetBounds(296, 24, 608, 496);
  EXPECT_TRUE(image.Picture().Empty());
  graphics::TCanvas& canvas = image.Canvas();
  ASSERT_EQ(image.Picture().Width(), 608);
  ASSERT_EQ(image.Picture().Height(), 496);
  EXPECT_EQ(image.Picture().PixelAt(0, 0), 0u);
  EXPECT_EQ(image.Picture().PixelAt(607, 495), 0u);

  image.SetBounds(0, 0, 10, 10);
  EXPECT_EQ(&image.Canvas(), &canvas);
  EXPECT_EQ(image.Picture().Width(), 608);
}

TEST(Picture, EachChangeOfThePictureInvalidatesItsRectangleOnThePeer) {
  uitest::RecordingPeer peer;
  ui::TImage image(nullptr);
  image.SetBounds(0, 0, 50, 40);
  image.SetPeer(&peer);
  auto& canvas = image.Canvas();
  canvas.Brush.SetColor(graphics::clWhite);
  canvas.FillRect({-10, 5, 20, 100});
  canvas.MoveTo(1, 1);
  EXPECT_EQ(peer.invalidated, std::vector<ui::TRect>{(ui::TRect{0, 5, 20, 40})});
  image.SetPeer(nullptr);
}

}  // namespace
