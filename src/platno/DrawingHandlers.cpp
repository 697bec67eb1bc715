// The drawing tools: choosing a tool, and the press, move and release over the drawing area.
// Lines, rectangles and ellipses are rubber bands over the snapshot taken at the press;
// the freehand pen draws straight into the picture.
#include "platno/DrawingState.h"
#include "platno/TPelunkaKresli.h"

namespace platno {

// The four tool buttons share this handler; the sender tells them apart, first match wins.
// The tool changes alone: a drag in progress goes on with the new tool from its next move.
void TPelunkaKresli::peroClick(ui::TObject* Sender) {
  const struct {
    ui::TSpeedButton* button;
    TRezim tool;
  } tools[] = {{pero, rePero}, {obdlznik, reObdlznik}, {elipsa, reElipsa}, {Ciara, reCiara}};
  for (const auto& [button, tool] : tools) {
    if (Sender == button) {
      rezim = tool;
      return;
    }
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
