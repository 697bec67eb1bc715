/*
 * Paints a repeatable test picture through a TCanvas: a hatched background, then eight rounds of
 * an ellipse and a line.
 */
#include "SamplePicture.h"

#include "graphics/Canvas.h"

namespace bench {

using namespace graphics;

void PaintSample(TBitmap& picture, int seed) {
  TCanvas canvas(picture);
  canvas.Brush.SetColor(clSkyBlue);
  canvas.Brush.SetStyle(bsDiagCross);
  canvas.FillRect(picture.BoundsRect());

  const std::int32_t w = picture.Width(), h = picture.Height();
  canvas.Brush.SetStyle(bsSolid);
  for (int i = 0; i < 8; ++i) {
    // With seed 1 and i = 2 at 608 by 496, x = 37 + 142 = 179 and y = 53 + 194 = 247.
    const std::int32_t x = (seed * 37 + i * 71) % w, y = (seed * 53 + i * 97) % h;
    canvas.Pen.SetWidth(1 + i % 4);
    canvas.Pen.SetColor(i % 2 ? clNavy : clMaroon);
    canvas.Brush.SetColor(i % 3 ? clYellow : clTeal);
    canvas.Ellipse(x, y, x + w / 4, y + h / 5);
    canvas.MoveTo(0, y);
    canvas.LineTo(w, h - y);
  }
}

}  // namespace bench
