// The drawing tools: choosing a tool, and the press, move and release over the drawing area.
// Lines, rectangles and ellipses are rubber bands over the snapshot taken at the press;
// the freehand pen draws straight into the picture.
#include "platno/DrawingState.h"
#include "platno/TPelunkaKresli.h"

namespace platno {

void TPelunkaKresli::peroClick(ui::TObject* Sender) {
  if (Sender == pero) {
    rezim = rePero;
  } else if (Sender == obdlznik) {
    rezim = reObdlznik;
  } else if (Sender == elipsa) {
    rezim = reElipsa;
  } else if (Sender == Ciara) {
    rezim = reCiara;
  }
}

void TPelunkaKresli::Image1MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int X, int Y) {
  drawing = true;
  switch (rezim) {
    case reCiara:
    case reObdlznik:
    case reElipsa:
      bmp->Assign(Image1->Picture());
      x0 = X;
      y0 = Y;
      break;
    case rePero:
      Image1->Canvas().MoveTo(X, Y);
      break;
  }
}

void TPelunkaKresli::Image1MouseMove(ui::TObject*, ui::TShiftState, int X, int Y) {
  if (!drawing) return;
  graphics::TCanvas& canvas = Image1->Canvas();
  switch (rezim) {
    case reCiara:
      canvas.Draw(0, 0, *bmp);
      canvas.MoveTo(x0, y0);
      canvas.LineTo(X, Y);
      break;
    case reObdlznik:
      canvas.Draw(0, 0, *bmp);
      canvas.Rectangle(x0, y0, X, Y);
      break;
    case reElipsa:
      canvas.Draw(0, 0, *bmp);
      canvas.Ellipse(x0, y0, X, Y);
      break;
    case rePero:
      canvas.LineTo(X, Y);
      break;
  }
}

void TPelunkaKresli::Image1MouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { drawing = false; }

}  // namespace platno
